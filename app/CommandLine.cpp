/*
 * Turns the program's arguments into an Options value and builds the texts for usage and help.
 * ParseCommandLine walks the arguments once from left to right, and a flag that takes a value
 * consumes the argument after it. The first problem fills ParseResult::error and ends the walk, so
 * callers have to look at error before they rely on options. The outer host's name comes from
 * OuterHostName both in the usage line and in the check of --host, which keeps those two in step.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "Target.h"
#include "platform/core/NumberText.h"

namespace app {

namespace {

// True only when the whole text is one number of type T. For integers from_chars stops at the
// first character it cannot use, so the end check is what refuses "12x" or "3.5". Empty text, a
// leading space or a leading plus fails as well, and so does a value too big for T. On "12x" out
// already holds 12 when this returns false, so the result has to be tested before out is used.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    // Chosen at compile time, so the integer call is not even compiled for a floating-point T.
    if constexpr (std::is_floating_point_v<T>) {
        return engine::ReadDouble(text, out);
    } else {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    }
}

// A count of seconds: from_chars takes "nan" and "inf", which would never end a run.
bool ParseSeconds(const std::string& text, double& out) {
    return ParseNumber(text, out) && std::isfinite(out) && out >= 0;
}

}  // namespace

// Ends with a newline, which lets Help put its own text straight after it.
std::string Usage() {
    return std::string("usage: yellow-iron [--headless] [--seconds S] [--summary] [--data-dir DIR]\n"
                       "                   [--lang zh|en] [--host desktop|") + OuterHostName() + "] [--host-config FILE] [--seed N]\n"
           "                   [--font FILE] [--screenshot-at S FILE]... [--window WxH]\n"
           "                   [--level N] [--replay FILE] [--record FILE] [--stop-on-result]\n"
           "                   [--showcase] [--verbose] [--version] [--help]\n";
}

std::string Help() {
    return Usage() +
           "\nA construction-site game: drive, dig, tip and carry against the clock.\n\n"
           "  --level N              straight into level N (1 to 10), spending no energy\n"
           "  --lang zh|en           Chinese or English texts (otherwise the system's language)\n"
           "  --window WxH           the window's size in points, e.g. 960x720 for a 4:3 screen\n"
           "  --font FILE            draw the texts with this font (it needs the Chinese glyphs)\n"
           "  --data-dir DIR         keep progress and the log in DIR (default:\n"
           "                         $XDG_DATA_HOME/yellow-iron, else ~/.local/share/yellow-iron)\n"
           "  --headless             run without a window or sound, at a fixed 1/60 s a frame\n"
           "  --seconds S            stop after S seconds of frame time\n"
           "  --summary              print one JSON line about the run when it ends\n"
           "  --replay FILE          play a timed input script (tests/levels/ has one a level)\n"
           "  --record FILE          write the player's input as such a script\n"
           "  --stop-on-result       end a second after the first win or lose panel\n"
           "  --screenshot-at S FILE save the frame at S seconds as a PNG (may repeat; window only)\n"
           "  --host desktop|pipe    the stand-in phone host, or one in another process over\n"
           "                         standard input and output (JSON lines)\n"
           "  --host-config FILE     the desktop host's channel record and pictures\n"
           "  --seed N               the seed of the game's random numbers\n"
           "  --showcase             the developer's yard with the showcase excavator\n"
           "  --verbose              every log line on the console (the log file always has them)\n"
           "  --version              print the version and end\n"
           "  --help, -h             print this and end\n\n"
           "In the window: F1 the keys that work now, F9 a screenshot, F11 full screen, Esc back.\n"
           "The full text of every flag: app/README.md of the source, installed beside the\n"
           "README in share/doc/yellow-iron/.\n";
}

// Options set before an error stay in the result beside the error text. A repeated flag overwrites
// its earlier value, except --screenshot-at, which adds to a list. --help and --version are just
// recorded here and do not stop the walk, so a bad flag after them is still an error.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as this flag's value and moves i onto it, so the loop's own ++i
        // then steps past it. The argument is taken as it stands, even when it begins with a dash.
        // At the end of the list it sets the error and leaves out alone, and the caller must
        // break.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--summary") {
            o.summary = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--seconds") {
            // Parsed into a local first, so o.seconds stays unset unless the value is good. Zero
            // is accepted.
            double s = 0;
            if (!value(v)) break;
            if (!ParseSeconds(v, s)) {
                r.error = "--seconds needs a number of seconds, not " + v;
                break;
            }
            o.seconds = s;
        } else if (a == "--stop-on-result") {
            o.stopOnResult = true;
        } else if (a == "--showcase") {
            o.showcase = true;
        } else if (a == "--level") {
            int level = 0;
            if (!value(v)) break;
            // The range is tested after the parse: "11" is a fine int but still refused, and so is
            // "0".
            if (!ParseNumber(v, level) || level < 1 || level > 10) {
                r.error = "--level takes a level from 1 to 10, not " + v;
                break;
            }
            o.level = level;
        } else if (a == "--replay") {
            if (!value(v)) break;
            o.replay = v;
        } else if (a == "--record") {
            if (!value(v)) break;
            o.record = v;
        } else if (a == "--data-dir") {
            if (!value(v)) break;
            o.dataDir = v;
        } else if (a == "--lang") {
            if (!value(v)) break;
            if (v != "zh" && v != "en") {
                r.error = "--lang takes zh or en, not " + v;
                break;
            }
            o.lang = v;
        } else if (a == "--host") {
            if (!value(v)) break;
            // The host is checked by name here and kept as a string; nothing is opened or started
            // while parsing.
            if (v != "desktop" && v != OuterHostName()) {
                r.error = std::string("--host takes desktop or ") + OuterHostName() + ", not " + v;
                break;
            }
            o.host = v;
        } else if (a == "--host-config") {
            if (!value(v)) break;
            o.hostConfig = v;
        } else if (a == "--seed") {
            if (!value(v)) break;
            // Parsed straight into the option. The type is unsigned, so from_chars refuses a minus
            // sign and "-1" is an error instead of wrapping to a huge seed.
            if (!ParseNumber(v, o.seed)) {
                r.error = "--seed needs a whole number, not " + v;
                break;
            }
        } else if (a == "--font") {
            if (!value(v)) break;
            o.font = v;
        } else if (a == "--screenshot-at") {
            // This flag takes two values, so i moves twice: in "--screenshot-at 2 a.png" the first
            // call reads "2" and the second "a.png". The shot joins the list only once both are
            // there.
            ScreenshotAt shot;
            if (!value(v)) break;
            if (!ParseSeconds(v, shot.seconds)) {
                r.error = "--screenshot-at needs a number of seconds, not " + v;
                break;
            }
            if (!value(shot.path)) break;
            o.screenshotsAt.push_back(shot);
        } else if (a == "--window") {
            if (!value(v)) break;
            // Splits at the first x: for "960x720" that is index 3, giving "960" and "720". In
            // "960x720x2" the second half is "720x2", which ParseNumber refuses, and "x720" fails
            // on its empty width. The npos test has to come first, because the two substr calls
            // rely on a real position.
            const size_t x = v.find('x');
            int w = 0, h = 0;
            // 160 × 120 is the least that still shows a panel; 8192 the most a GPU draws.
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) ||
                w < 160 || h < 120 || w > 8192 || h > 8192) {
                r.error = "--window takes WIDTHxHEIGHT (160x120 to 8192x8192), not " + v;
                break;
            }
            o.window = std::make_pair(w, h);
        } else {
            // Anything that is not a known flag ends here, a bare word included, since the program
            // takes no positional arguments.
            r.error = "unknown flag " + a;
            break;
        }
    }
    return r;
}

}  // namespace app
