#pragma once

#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <string>

namespace test {

/// The stream server and the front server of the analytics tests, in one Node process on free loopback ports. It is
/// stopped with the object.
class LoopbackServers {
public:
    LoopbackServers();
    LoopbackServers(const LoopbackServers&) = delete;
    ~LoopbackServers();

    /// False when Node or its packages are missing.
    bool Started() const { return frontPort_ > 0; }
    std::string Url(const std::string& path) const;

    void SetFaults(const nlohmann::json& faults);
    nlohmann::json Counts();
    /// Every record of the stream, oldest first: partitionKey and data.
    nlohmann::json Records();

private:
    nlohmann::json Get(const std::string& path);

    pid_t pid_ = -1;
    int frontPort_ = 0;
};

}  // namespace test
