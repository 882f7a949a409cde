/*
 * Turns the argument list into options plus an error text, and supplies the help text. The loop
 * stores each option as it meets it, and the rules that tie options together are checked after it,
 * so --at may come before or after --screenshot. The first problem ends the parse, and a caller
 * tells success from failure by whether the error is empty.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace App {
namespace {

// A finite, non-negative number of seconds, read without the process locale.
std::optional<double> ParseSeconds(const std::string& text) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The number must fill the whole text: for "5s" the parse stops after the 5, short of the end,
    // and the value is refused. Empty text gives an error code, and "inf" or "nan", which
    // from_chars accepts, fail the finite test.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v < 0) return std::nullopt;
    return v;
}

}  // namespace

std::string Usage() {
    return "Usage: clueway [options]\n"
           "\n"
           "  --data-dir DIR      keep saved games and settings in DIR\n"
           "                      (default $XDG_DATA_HOME/clueway, else ~/.local/share/clueway)\n"
           "  --tablet            open a tablet-shaped (3:4) window instead of a phone-shaped one\n"
           "  --headless          run without a window; game time advances 1/60 s a frame\n"
           "  --seconds N         quit after N seconds\n"
           "  --screenshot FILE   write the frame at --at SECONDS as a PNG file, then quit\n"
           "  --at SECONDS        when to take the screenshot\n"
           "  --help              show this help\n"
           "  --version           show the version\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine r;
    Options& o = r.options;
    // The options read before the problem stay in the returned result, so the error has to be
    // looked at first.
    auto fail = [&](std::string message) {
        r.error = std::move(message);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            // Moving i past the value keeps the loop from reading it as an option. Whatever comes
            // next is taken, dashes or not: "--data-dir --tablet" names a folder called --tablet.
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--tablet") {
            o.tablet = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--data-dir") {
            auto v = value();
            if (!v || v->empty()) return fail("--data-dir needs a folder");
            o.dataDir = *v;
        } else if (a == "--screenshot") {
            auto v = value();
            if (!v || v->empty()) return fail("--screenshot needs a file name");
            o.screenshot = *v;
        } else if (a == "--seconds" || a == "--at") {
            auto v = value();
            if (!v) return fail(a + " needs a number of seconds");
            auto s = ParseSeconds(*v);
            if (!s) return fail(a + " needs a number of seconds, not '" + *v + "'");
            (a == "--seconds" ? o.seconds : o.at) = s;
        } else {
            return fail("unknown option '" + a + "'");
        }
    }
    // Help and version skip the pairing rules below, so "--help --at 3" still shows the help,
    // while an unknown option has already failed in the loop.
    if (o.help || o.version) return r;
    if (!o.screenshot.empty() && !o.at) return fail("--screenshot needs --at SECONDS");
    if (o.at && o.screenshot.empty()) return fail("--at needs --screenshot FILE");
    if (o.at && o.seconds && *o.seconds < *o.at)
        return fail("--seconds ends the run before the screenshot at --at");
    return r;
}

}  // namespace App
