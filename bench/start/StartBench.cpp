// How long the game takes from being started to its first frame, and how much memory it holds
// at most, run as a player starts it: the real executable in its window (or headless without a
// display), a fresh data folder each time. Two starts: the first start of a new player (the
// privacy prompt) and straight into level 1 (`--level 1`, the gameplay scene with its site).
//
// Each start runs the game with `--seconds 0.001 --summary`; the summary's
// `first_frame_steady_ns` is the steady clock when its first frame was done, which this program
// compares with the same clock read just before it started the process. The peak resident size
// is the child's maximum RSS as the kernel counts it over the whole run.
//
//     start_bench [runs] [path to yellow-iron]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

constexpr double kFirstFrameGoal = 1.0;  // seconds
constexpr double kResidentGoal = 200.0;  // MB

struct Start {
    double firstFrame = -1;  // seconds from the start of the process, -1 when it never told
    double peakMb = 0;
    bool ok = false;
};

Start RunOnce(const std::string& game, const std::vector<std::string>& extra) {
    Start result;
    char pattern[] = "/tmp/yi-start-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (!folder) return result;
    std::vector<std::string> args = {game, "--data-dir", folder, "--seconds", "0.001", "--summary"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return result;
    const auto before = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) dup2(devNull, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) return result;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);

    result.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // reported in KB
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        auto line = nlohmann::json::parse(text.substr(start, end - start), nullptr, false);
        if (!line.is_object() || !line.contains("first_frame_steady_ns")) continue;
        const auto at = std::chrono::steady_clock::time_point(
            std::chrono::nanoseconds(line["first_frame_steady_ns"].get<long long>()));
        result.firstFrame = std::chrono::duration<double>(at - before).count();
    }
    return result;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::string game = argc > 2 ? argv[2] : YI_GAME_PATH;
    const char* display = std::getenv("DISPLAY");
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    std::printf("%s, %d runs each, %s; load average %.1f\n", game.c_str(), runs,
                display && *display ? "in a window" : "headless (no DISPLAY)", load[0]);

    const struct {
        const char* name;
        std::vector<std::string> args;
    } cases[] = {{"first start (privacy prompt)", {}}, {"straight into level 1", {"--level", "1"}}};
    std::printf("\n| start | first frame, median | worst | peak resident, median | worst |\n|---|---|---|---|---|\n");
    bool within = true;
    for (const auto& c : cases) {
        std::vector<double> frames, peaks;
        for (int i = 0; i < runs; ++i) {
            Start s = RunOnce(game, c.args);
            if (!s.ok || s.firstFrame < 0) {
                std::fprintf(stderr, "%s: the game failed or never drew a frame\n", c.name);
                return 1;
            }
            frames.push_back(s.firstFrame);
            peaks.push_back(s.peakMb);
        }
        const double frame = Median(frames), peak = Median(peaks);
        within = within && frame < kFirstFrameGoal && peak < kResidentGoal;
        std::printf("| %s | %.0f ms | %.0f ms | %.0f MB | %.0f MB |\n", c.name, frame * 1000,
                    *std::max_element(frames.begin(), frames.end()) * 1000, peak,
                    *std::max_element(peaks.begin(), peaks.end()));
    }
    std::printf("\nmedians %s the goal (first frame under %.0f s, under %.0f MB resident)\n",
                within ? "within" : "OVER", kFirstFrameGoal, kResidentGoal);
    return 0;
}
