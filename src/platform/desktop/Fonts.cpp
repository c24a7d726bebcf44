/*
 * Builds a font configuration that rejects web font files and makes it the current one for the
 * process.
 */
#include "platform/desktop/Fonts.h"

#include <fontconfig/fontconfig.h>

#include "engine/Log.h"

namespace solvira {

void skipWebFontCopies() {
    static constexpr char kRejectWebFonts[] =
        "<fontconfig><selectfont><rejectfont>"
        "<glob>*.woff</glob><glob>*.woff2</glob><glob>*.eot</glob>"
        "</rejectfont></selectfont></fontconfig>";
    // Loads the configuration without scanning fonts yet: the rule has to be added before
    // FcConfigBuildFonts, which applies it while collecting them.
    FcConfig* config = FcInitLoadConfig();
    if (!config) return logWarning("The font configuration cannot be read");
    const bool parsed =
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kRejectWebFonts), FcTrue) != 0;
    if (parsed && FcConfigBuildFonts(config) && FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);  // The current configuration holds it now.
        return;
    }
    logWarning("The web copies of fonts are not left out");
    FcConfigDestroy(config);
}

}  // namespace solvira
