#pragma once

namespace solvira {

/// Leaves the web copies of installed fonts (WOFF, WOFF2, EOT) out of the fonts that Qt can choose from. The icon
/// font's package installs one of each beside the TrueType file, and Qt would pick the WOFF2 one and unpack it at
/// every start. Call it before the QGuiApplication is made.
void skipWebFontCopies();

}  // namespace solvira
