// The page around the game (emitted before the program's own script): canvas,
// loading bar, fullscreen button, sound unlocked by the first touch, the stored
// settings in IndexedDB held by one tab at a time, the address's query passed
// to the program, the service worker. Console lines: the engine's error lines
// ("[E] ...") become console errors, its other lines console logs.

Module.canvas = document.getElementById('canvas');
Module.arguments = location.search.replace(/^\?/, '').split('&').filter(Boolean).map(decodeURIComponent);
Module.print = (text) => console.log(text);
Module.printErr = (text) => (/^\[E\]/.test(text) ? console.error(text) : console.log(text));
// Milliseconds since the navigation began, for the figures of the browser test.
Module.brackenfoldTimes = { script: performance.now() };
Module.onRuntimeInitialized = () => { Module.brackenfoldTimes.runtime = performance.now(); };

(function loadingBar() {
  const bar = document.querySelector('#bar div');
  const status = document.getElementById('status');
  Module.setStatus = (text) => {
    const parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (parts) bar.style.width = Math.min(100, (100 * parts[1]) / parts[2]).toFixed(1) + '%';
    if (text) status.textContent = text.replace(/\s*\(.*\)$/, '').replace(/\.+$/, '') + '…';
  };
  Module.brackenfoldFirstFrame = () => {
    Module.brackenfoldTimes.firstFrame = performance.now();
    const loading = document.getElementById('loading');
    loading.style.opacity = '0';
    setTimeout(() => loading.remove(), 300);
    showFullscreenButton();
  };
})();

// Offered for a few seconds after loading, and after leaving full screen: it sits
// over the game, so it goes at the first touch of the game.
function showFullscreenButton() {
  const button = document.getElementById('fullscreen');
  const root = document.documentElement;
  if (!root.requestFullscreen) return;
  let timer = 0;
  const show = (shown) => {
    clearTimeout(timer);
    button.style.display = shown && !document.fullscreenElement ? 'block' : 'none';
    if (shown) timer = setTimeout(() => show(false), 8000);
  };
  button.onclick = () => {
    root.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('portrait'))
      .catch(() => {});
  };
  document.addEventListener('fullscreenchange', () => show(!document.fullscreenElement));
  Module.canvas.addEventListener('pointerdown', () => show(false));
  show(true);
}

// Browsers start sound only from a touch or a key; every touch tries until it runs.
(function unlockSound() {
  const unlock = () => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume();
  };
  for (const type of ['touchend', 'pointerdown', 'keydown']) window.addEventListener(type, unlock, true);
})();

// Text entry: the game's edit box hands typing to a hidden field, which makes a
// phone show its keyboard. Touches on the game give the canvas the keys again.
(function textEntry() {
  const field = document.getElementById('text-entry');
  const call = (name, text) => Module.ccall(name, null, text === undefined ? [] : ['string'],
    text === undefined ? [] : [text]);
  let shown = false;
  Module.brackenfoldTextEntry = (show) => {
    shown = show;
    field.value = '';
    if (show) {
      field.focus({ preventScroll: true });
    } else if (document.activeElement === field) {
      field.blur();
      Module.canvas.focus({ preventScroll: true });
    }
  };
  field.addEventListener('input', (event) => {
    if (event.isComposing) {
      call('brackenfold_text_composing', field.value);
      return;
    }
    if (field.value) call('brackenfold_text_insert', field.value);
    field.value = '';
  });
  field.addEventListener('compositionend', () => {
    if (field.value) call('brackenfold_text_insert', field.value);
    field.value = '';
  });
  field.addEventListener('keydown', (event) => {
    if (event.isComposing) return;
    if (event.key === 'Backspace') call('brackenfold_text_backspace');
    else if (event.key === 'Enter') call('brackenfold_text_return');
    else return;
    event.preventDefault();
  });
  field.addEventListener('blur', () => shown && call('brackenfold_text_closed'));
  Module.canvas.addEventListener('pointerdown', () => {
    if (!shown) Module.canvas.focus({ preventScroll: true });
  });
})();

function showNotice(id, shown) {
  document.getElementById(id).style.display = shown ? 'block' : 'none';
}

// ---- Stored settings -------------------------------------------------------------
// The program keeps its settings in /persist, IndexedDB through IDBFS. It starts
// only after this tab holds the lock of the progress (a second tab waits, saying
// so) and the stored files are loaded.
(function storage() {
  const lockName = 'brackenfold-progress';
  let refused = false;
  let copying = false;
  let again = false;

  function storageRefused(why) {
    if (!refused) console.log('storage: progress cannot be kept here (' + why + ')');
    refused = true;
    Module.brackenfoldStorageRefused = true;
    showNotice('storage-notice', true);
    setTimeout(() => showNotice('storage-notice', false), 8000);
  }

  // Copies /persist to IndexedDB; a copy asked for while one runs follows it.
  Module.brackenfoldFlush = () => {
    if (refused) return;
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    FS.syncfs(false, (error) => {
      copying = false;
      if (error) storageRefused(error.message || String(error));
      Module.brackenfoldFlushes = (Module.brackenfoldFlushes || 0) + 1;
      if (again) {
        again = false;
        Module.brackenfoldFlush();
      }
    });
  };
  // No copy running or waiting (the test reloads only then).
  Module.brackenfoldStorageIdle = () => !copying && !again;
  const flushNow = () => Module.brackenfoldFlush && typeof FS !== 'undefined' && Module.brackenfoldFlush();
  document.addEventListener('visibilitychange', () => document.visibilityState === 'hidden' && flushNow());
  window.addEventListener('pagehide', flushNow);

  function load() {
    try {
      if (!window.indexedDB) throw new Error('no IndexedDB');
      FS.mount(IDBFS, {}, '/persist');
    } catch (error) {
      storageRefused(error.message);
      removeRunDependency('brackenfold-storage');
      return;
    }
    FS.syncfs(true, (error) => {
      if (error) storageRefused(error.message || String(error));
      Module.brackenfoldTimes.storage = performance.now();
      removeRunDependency('brackenfold-storage');
    });
  }

  // The lock lives as long as the page: the promise handed back never settles.
  function holdLockThen(start) {
    if (!navigator.locks) return start();
    navigator.locks.request(lockName, { ifAvailable: true }, (lock) => {
      if (lock) {
        start();
        return new Promise(() => {});
      }
      showNotice('elsewhere', true);
      console.log('storage: the game is open in another tab; waiting for it to close');
      navigator.locks.request(lockName, () => {
        showNotice('elsewhere', false);
        start();
        return new Promise(() => {});
      });
      return undefined;
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    FS.mkdir('/persist');
    addRunDependency('brackenfold-storage');
    holdLockThen(load);
  });
})();

if ('serviceWorker' in navigator && window.isSecureContext) {
  window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
}
