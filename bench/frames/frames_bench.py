"""The measurements of frames_bench.sh (see there). Prints one line per figure."""
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

GAME, OUT = sys.argv[1], sys.argv[2]
MINIMAL = os.path.join(OUT, "minimal_sdl")
PROBE = os.path.join(OUT, "present_probe.so")
TICK = os.sysconf("SC_CLK_TCK")
IDLE_SECONDS = float(os.environ.get("FRAMES_BENCH_IDLE", "20"))
RUNS = int(os.environ.get("FRAMES_BENCH_RUNS", "9"))
# "memory": only the peak-memory figure, FRAMES_BENCH_MEMORY_RUNS times (it moves by a few MB).
ONLY = os.environ.get("FRAMES_BENCH_ONLY", "")
MEMORY_RUNS = int(os.environ.get("FRAMES_BENCH_MEMORY_RUNS", "1"))
work = tempfile.mkdtemp(prefix="frames-bench-")


def start_display():
    for number in range(90, 120):
        if os.path.exists(f"/tmp/.X11-unix/X{number}"):
            continue
        xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                return xvfb, f":{number}"
            time.sleep(0.05)
        xvfb.kill()
    sys.exit("frames_bench: no Xvfb display could be started")


def env_with(display, **extra):
    env = dict(os.environ)
    env.pop("SDL_RENDER_VSYNC", None)
    env.update(DISPLAY=display, SDL_AUDIODRIVER="dummy")
    env.update({k: v for k, v in extra.items() if v is not None})
    return env


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def make_profile():
    """A data folder with a guest profile, so that the program starts at the main menu."""
    data = os.path.join(work, "profile")
    script = os.path.join(work, "profile.script")
    with open(script, "w") as f:
        f.write("wait-visible loginAsControl 10\nwait-timeline loginAsControl TlLoginIn\ntap loginAsControl\n"
                "wait-timeline continueControl TlGuestProfileIn\ntap continueControl\nwait-visible playVsAIControl 5\n")
    subprocess.run([GAME, "--headless", "--fast", "--data-dir", data, "--script", script], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return data


def fresh_copy(data):
    copy = tempfile.mkdtemp(dir=work)
    shutil.rmtree(copy)
    shutil.copytree(data, copy)
    return copy


def idle(display, label, command, settle, vsync_off=False):
    log = os.path.join(work, f"presents-{label}.txt")
    env = env_with(display, LD_PRELOAD=PROBE, PRESENT_PROBE_LOG=log, SDL_RENDER_VSYNC="0" if vsync_off else None)
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(settle)
    t1, c1 = time.monotonic(), cpu_ticks(proc.pid)
    time.sleep(IDLE_SECONDS)
    t2, c2 = time.monotonic(), cpu_ticks(proc.pid)
    proc.send_signal(signal.SIGTERM)
    proc.wait(timeout=10)
    stamps = [float(x) for x in open(log)] if os.path.exists(log) else []
    inside = [s for s in stamps if t1 <= s <= t2]
    last_half = [s for s in inside if s >= (t1 + t2) / 2]
    cpu = 100.0 * (c2 - c1) / TICK / (t2 - t1)
    print(f"{label}: cpu {cpu:.1f} % of a core, presents {len(inside) / (t2 - t1):.1f}/s over {t2 - t1:.0f} s "
          f"({len(last_half)} in the last half)", flush=True)


def first_present(command, env):
    log = os.path.join(work, "first.txt")
    if os.path.exists(log):
        os.remove(log)
    env = dict(env, LD_PRELOAD=PROBE, PRESENT_PROBE_LOG=log, PRESENT_PROBE_EXIT="1")
    start = time.monotonic()
    subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30)
    with open(log) as f:
        return float(f.readline()) - start


def whole_run(command, env):
    # A blocking wait: waiting with a timeout polls with doubling sleeps (0.5, 1, 2, 4,
    # 8 ms ...), which would round a run of a few milliseconds up to 7.5 or 15.5 ms.
    # The timer only kills a run that hangs.
    start = time.monotonic()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    guard = threading.Timer(30, proc.kill)
    guard.start()
    try:
        proc.wait()
    finally:
        guard.cancel()
    return time.monotonic() - start


def paired(label, measure, game, minimal, env):
    games, minimals, ratios = [], [], []
    measure(game, env), measure(minimal, env)  # warm the caches
    for _ in range(RUNS):
        g, m = measure(game, env), measure(minimal, env)
        games.append(g), minimals.append(m), ratios.append(g / m)
    print(f"{label}: game {1000 * statistics.median(games):.0f} ms, minimal {1000 * statistics.median(minimals):.0f} ms, "
          f"ratio {statistics.median(ratios):.2f} (median of {RUNS} pairs; range {min(ratios):.2f}-{max(ratios):.2f})",
          flush=True)


def peak_rss_kb(command, env):
    log = os.path.join(work, "peak.log")
    with open(log, "w") as out:
        proc = subprocess.Popen(command, env=env, stdout=out, stderr=subprocess.STDOUT)
        _, status, usage = os.wait4(proc.pid, 0)
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        # Say how far the script got: the figure then covers fewer matches.
        failures = [line.strip() for line in open(log) if "script:" in line and "[E]" in line]
        print("  script stopped: " + (failures[-1] if failures else f"exit {code}"), flush=True)
    return usage.ru_maxrss, code


def matches_script():
    path = os.path.join(work, "matches.script")
    text = "wait-visible playVsAIControl 10\nwait-timeline playVsAIControl TlLudoIn\n"
    text += "tap toSnakeControl\nwait-timeline playVsAIControl TlSnakeIn 5\n"
    for _ in range(3):
        text += "tap playVsAIControl\nwait-visible throwPublicControl 10\n"
        text += "tap throwPublicControl\nwait 1.2\n" * 500
        text += "wait-visible backToMenuControl 60\nwait 1\ntap backToMenuControl\nwait-visible playVsAIControl 10\nwait 3\n"
    with open(path, "w") as f:
        f.write(text)
    return path


def loader_statistics():
    env = dict(os.environ, LD_DEBUG="statistics", SDL_AUDIODRIVER="dummy")
    for label, command in (("game", [GAME, "--headless", "--frames", "1", "--data-dir", os.path.join(work, "ld")]),
                           ("minimal", [MINIMAL, "--headless"])):
        text = subprocess.run(command, env=env, capture_output=True, text=True).stderr
        total = re.search(r"total startup time in dynamic loader:\s*([\d,]+)", text)
        relocs = re.search(r"number of relocations:\s*(\d+)", text)
        libs = subprocess.run(["ldd", command[0]], capture_output=True, text=True).stdout.count("=>")
        print(f"loader, {label}: {libs} shared libraries, {relocs.group(1) if relocs else '?'} relocations, "
              f"{total.group(1) if total else '?'} cycles in the dynamic loader", flush=True)


def per_library_cost():
    """Start-up of an empty program linked to each library the game needs, one at a time
    (what loading it and everything it drags in costs), beside one linked to none."""
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[(.+?)\]",
                        subprocess.run(["readelf", "-d", GAME], capture_output=True, text=True).stdout)
    source = os.path.join(work, "empty.c")
    with open(source, "w") as f:
        f.write("int main(void) { return 0; }\n")
    def median_ms(program):
        times = []
        for _ in range(25):
            start = time.monotonic()
            subprocess.run([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            times.append(time.monotonic() - start)
        return 1000 * statistics.median(times)
    none = os.path.join(work, "empty")
    subprocess.run(["cc", "-o", none, source], check=True)
    base = median_ms(none)
    print(f"loader, empty program: {base:.1f} ms", flush=True)
    for library in needed:
        program = os.path.join(work, "empty-" + library)
        subprocess.run(["cc", "-o", program, source, "-Wl,--no-as-needed", "-l:" + library], check=True)
        count = subprocess.run(["ldd", program], capture_output=True, text=True).stdout.count("=>")
        print(f"loader, {library}: +{median_ms(program) - base:.1f} ms, {count} libraries with what it needs",
              flush=True)


def peak_memory(display, profile):
    game_rss, code = peak_rss_kb([GAME, "--fast", "--seed", "5", "--data-dir", fresh_copy(profile),
                                  "--script", matches_script()], env_with(display))
    minimal_rss, _ = peak_rss_kb([MINIMAL, "--idle", "2"], env_with(display))
    print(f"peak memory, menus and three matches in a window (exit {code}): game {game_rss / 1024:.0f} MB, "
          f"minimal program {minimal_rss / 1024:.0f} MB, game's own {(game_rss - minimal_rss) / 1024:.0f} MB",
          flush=True)


def main():
    print(f"binary: {GAME}", flush=True)
    if ONLY == "memory":
        profile = make_profile()
        xvfb, display = start_display()
        try:
            for _ in range(MEMORY_RUNS):
                peak_memory(display, profile)
        finally:
            xvfb.terminate()
            shutil.rmtree(work, ignore_errors=True)
        return
    loader_statistics()
    per_library_cost()
    profile = make_profile()
    xvfb, display = start_display()
    try:
        menu = lambda: [GAME, "--data-dir", fresh_copy(profile)]
        idle(display, "minimal program idle", [MINIMAL, "--idle", str(IDLE_SECONDS + 10)], 2)
        idle(display, "main menu idle", menu(), 5)
        idle(display, "main menu idle, SDL_RENDER_VSYNC=0", menu(), 5, vsync_off=True)
        match = lambda: [GAME, "--data-dir", fresh_copy(profile), "--start", "ludo"]
        idle(display, "match waiting for a throw", match(), 8)
        idle(display, "match waiting for a throw, SDL_RENDER_VSYNC=0", match(), 8, vsync_off=True)

        game_first = [GAME, "--data-dir", fresh_copy(profile)]
        paired("first presented frame, dummy audio", first_present, game_first, [MINIMAL], env_with(display))
        paired("first presented frame, no sound device", first_present, game_first, [MINIMAL],
               env_with(display, SDL_AUDIODRIVER="none"))
        headless_env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        paired("headless --frames 1 to exit", whole_run,
               [GAME, "--headless", "--frames", "1", "--data-dir", fresh_copy(profile)], [MINIMAL, "--headless"],
               headless_env)

        peak_memory(display, profile)
    finally:
        xvfb.terminate()
        shutil.rmtree(work, ignore_errors=True)


main()
