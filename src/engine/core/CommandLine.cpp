/*
 * Turns the program's arguments into AppOptions in one pass from left to right, and builds the
 * help text. Values are checked as they are read, and the first bad one ends the parse with a
 * message. Rules that join several options are applied after the loop, so they hold in whatever
 * order the arguments come. When an option is repeated, its last value wins.
 */
#include "engine/core/CommandLine.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// Succeeds only when the number uses up the whole text: "12" passes, while "12x", " 12", "+12", an
// empty text and a value too large for T fail. "12x" still writes 12 to out, so the result must be
// checked before out is used.
template <class T>
bool ParseNumber(const std::string& text, T& out)
{
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

} // namespace

std::string JoinNames(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

std::string Usage(const std::string& program, const std::vector<std::string>& scenes,
                  const std::vector<std::string>& tools)
{
    std::string names;
    // An empty list leaves its line out of the text.
    if (!scenes.empty()) {
        names += "scenes of --scene: " + JoinNames(scenes) + "\n";
    }
    if (!tools.empty()) {
        names += "tools of --tool: " + JoinNames(tools) + "\n";
    }
    return "usage: " + program +
           " [options]\n"
           "  --content DIR     packaged resource folder (default: content/ beside the program, else the source "
           "tree's)\n"
           "  --data DIR        persistent data folder (default: $XDG_DATA_HOME/tianxia or ~/.local/share/tianxia)\n"
           "  --headless        no window; needs --frames N\n"
           "  --frames N        stop after N frames\n"
           "  --frame-dt S      seconds per frame on a manual clock (default 1/60 when headless)\n"
           "  --seed N          seed of the random generator\n"
           "  --screenshot FILE write the last frame as PNG\n"
           "  --scene NAME      start a registered scene instead of the launch scene\n"
           "  --window WxH      window size, also the screen size of headless runs (default 1280x720)\n"
           "  --fullscreen      full-screen window\n"
           "  --mute            no sound\n"
           "  --log             write the log file\n"
           "  --tool NAME       run a developer tool\n"
           "  --play-road DIR   a scripted player walks the main road, with a screenshot of each screen in DIR\n"
           "  --help            this text\n" +
           names +
           "exit status: 0 when the run ends, 1 when it fails, 2 for bad options or unusable folders, 128+N when "
           "signal N stops it (130 for SIGINT, 143 for SIGTERM; a second signal ends it at once)\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args)
{
    CommandLineResult r;
    AppOptions& o = r.options;
    // AppOptions starts with the manual clock on; a parsed command line starts with it off and
    // settles it after the loop.
    o.manualClock = false;
    // Returns a copy of r that still holds the options read so far, so callers must look at ok
    // before using them.
    auto fail = [&](std::string message) {
        r.ok = false;
        r.error = std::move(message);
        return r;
    };
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like and moves i past it, so "--scene --mute"
        // makes "--mute" the scene's name. Returns false when the option is the last argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        // Help ends the parse at once: later arguments are not read, but a bad one before it has
        // already failed.
        if (a == "--help" || a == "-h") {
            r.help = true;
            r.ok = true;
            return r;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--mute") {
            o.mute = true;
        } else if (a == "--log") {
            o.log = true;
        } else if (a == "--content" || a == "--data" || a == "--screenshot" || a == "--scene" || a == "--tool" ||
                   a == "--play-road") {
            // An empty argument counts as missing, since an empty folder in the options stands for
            // the default. The chain below ends at screenshot, so an option added to the condition
            // above needs its own branch or its value lands there.
            if (!value(v) || v.empty()) {
                return fail(a + " needs a value");
            }
            (a == "--content" ? o.contentFolder
             : a == "--data"  ? o.dataFolder
             : a == "--scene" ? o.scene
             : a == "--tool"  ? o.tool
             : a == "--play-road" ? o.playRoad
                              : o.screenshot) = v;
        } else if (a == "--frames") {
            // Zero is refused because 0 in the options means run until quit.
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames <= 0) {
                return fail("--frames needs a positive whole number");
            }
        } else if (a == "--frame-dt") {
            double dt = 0;
            // from_chars also reads "nan", which would pass both range comparisons, hence the
            // isfinite test.
            if (!value(v) || !ParseNumber(v, dt) || !std::isfinite(dt) || dt <= 0 || dt > 10) {
                return fail("--frame-dt needs seconds above 0 and at most 10");
            }
            o.frameDt = dt;
        } else if (a == "--seed") {
            uint32_t seed = 0;
            // An unsigned type takes no minus sign, so -1 fails here, as does 4294967296.
            if (!value(v) || !ParseNumber(v, seed)) {
                return fail("--seed needs a whole number from 0 to 4294967295");
            }
            o.seed = seed;
        } else if (a == "--window") {
            size_t x = std::string::npos;
            int w = 0;
            int h = 0;
            // The tests depend on their order: v is filled, then split at the first x, then both
            // halves are parsed. "800x600" gives 800 and 600; "800x600x2" fails because "600x2" is
            // not a whole number.
            if (!value(v) || (x = v.find('x')) == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
                !ParseNumber(v.substr(x + 1), h) || w < 1 || h < 1 || w > 16384 || h > 16384) {
                return fail("--window needs WIDTHxHEIGHT, for example 1280x720");
            }
            o.windowWidth = w;
            o.windowHeight = h;
        } else {
            return fail("unknown option " + a);
        }
    }
    // frames is still 0 only when --frames was not given, as the loop refuses 0.
    if (o.headless && o.frames == 0) {
        return fail("--headless needs --frames N");
    }
    // A frame step selects the manual clock even in a run with a window.
    o.manualClock = o.headless || o.frameDt.has_value();
    r.ok = true;
    return r;
}

} // namespace engine
