#pragma once
// The inside of text input, for the platform backends: TextInputFocus.cpp owns
// which receiver holds the text input and hands it over (see Platform.h); each
// platform supplies only the entry that shows or hides, below.

namespace frond::platform {

// Defined once per platform: opens (the first receiver took the text input, or
// another took it over) or closes (the holder stopped) the platform's text
// entry: SDL text input on desktop, the page's hidden text field in a browser.
void showTextEntry(bool shown);

}  // namespace frond::platform
