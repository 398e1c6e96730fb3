/*
 * Turns the argument list into an Options value, or into an error text for the first argument that
 * cannot be understood. ParseCommandLine walks the list once from left to right, and a flag that
 * takes a value consumes the next argument through a shared helper. Parsing stops at the first
 * error, so the options then hold just what was read before it. The caller must therefore look at
 * the error before it uses the options.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {

// Succeeds only when the number fills the whole text: "12" passes, while "12x", " 12", "+12" and
// the empty text fail. A number too large for T fails through ec.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// A count of seconds: from_chars takes "nan" and "inf", which would never end a run.
bool ParseSeconds(const std::string& text, double& out) {
    return ParseNumber(text, out) && std::isfinite(out) && out >= 0;
}

}  // namespace

std::string Usage() {
    return "usage: yellow-iron [--headless] [--seconds S] [--summary] [--data-dir DIR]\n"
           "                   [--lang zh|en] [--host desktop|pipe] [--host-config FILE] [--seed N]\n"
           "                   [--font FILE] [--screenshot-at S FILE]... [--window WxH]\n"
           "                   [--level N] [--replay FILE] [--record FILE] [--stop-on-result]\n"
           "                   [--showcase]\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the flag's value, so that the loop does not read it as a flag next. When
        // it returns false the error is already set and the caller only has to leave the loop.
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
        } else if (a == "--seconds") {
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
            if (v != "desktop" && v != "pipe") {
                r.error = "--host takes desktop or pipe, not " + v;
                break;
            }
            o.host = v;
        } else if (a == "--host-config") {
            if (!value(v)) break;
            o.hostConfig = v;
        } else if (a == "--seed") {
            if (!value(v)) break;
            // Parsed straight into the unsigned field, for which from_chars accepts no minus sign,
            // so "-1" is refused.
            if (!ParseNumber(v, o.seed)) {
                r.error = "--seed needs a whole number, not " + v;
                break;
            }
        } else if (a == "--font") {
            if (!value(v)) break;
            o.font = v;
        } else if (a == "--screenshot-at") {
            // Takes two values: "--screenshot-at 2.5 a.png" consumes both. The shot is added once
            // both are read, so a half-given one does not reach the list. Repeating this flag adds
            // shots, while a repeated flag with a single value keeps the last one.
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
            // Splits at the first x: "1280x720" gives 1280 and 720, and "1280x720x2" fails because
            // "720x2" is no number. The npos test below is needed: npos + 1 wraps to 0, so a plain
            // "1280" would otherwise be read twice and pass as 1280 by 1280.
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
            r.error = "unknown flag " + a;
            break;
        }
    }
    return r;
}

}  // namespace app
