/*
 * Starts server.js under Node and learns the port of its front server from the first line it
 * prints, a JSON object. The requests then go to that port on the loopback address. If a step of
 * the start fails, the port stays 0, which is how Started tells it.
 */
#include "LoopbackServers.h"

#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/TestApp.h"

extern char** environ;

namespace test {

LoopbackServers::LoopbackServers() {
    const std::filesystem::path folder = ProjectDir() / "tests/analytics/servers";
    if (!std::filesystem::exists(folder / "node_modules/kinesalite")) return;
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string script = (folder / "server.js").string();
    char* argv[] = {const_cast<char*>("node"), const_cast<char*>(script.c_str()), nullptr};
    const int spawned = posix_spawnp(&pid_, "node", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // Leaves the write end to the child alone, so the read below ends if Node dies before its line
    // is complete.
    close(out[1]);
    if (spawned != 0) {
        // The value of pid_ is unspecified after a failed spawn, and the destructor must not
        // signal it.
        pid_ = -1;
        close(out[0]);
        return;
    }
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    // Text that is no JSON gives a discarded value instead of an exception, and the port stays 0.
    const nlohmann::json ports = nlohmann::json::parse(line, nullptr, false);
    if (ports.is_object()) frontPort_ = ports.value("front", 0);
}

LoopbackServers::~LoopbackServers() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

std::string LoopbackServers::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(frontPort_) + path;
}

void LoopbackServers::SetFaults(const nlohmann::json& faults) {
    httplib::Client client("127.0.0.1", frontPort_);
    client.Post("/faults", faults.dump(), "application/json");
}

nlohmann::json LoopbackServers::Get(const std::string& path) {
    httplib::Client client("127.0.0.1", frontPort_);
    const auto answer = client.Get(path);
    // No answer gives null, an unreadable body a discarded value.
    return answer ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
}

nlohmann::json LoopbackServers::Counts() { return Get("/counts"); }
nlohmann::json LoopbackServers::Records() { return Get("/records"); }

}  // namespace test
