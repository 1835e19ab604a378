#pragma once

#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace kw::sandbox {

/// Who sent a request.
struct Peer {
    /// Counts the connections from 1.
    int connection = 0;
    bool http = false;
    /// The zone whose port it came by, from 1.
    int zone = 1;
};

/// Takes connections on loopback, at a port for each zone, and carries requests and replies over them, as frames or
/// as HTTP.
class Listener {
public:
    /// Gives the reply's bytes, or none to stay silent. It runs on the listener's thread.
    using Serve = std::function<std::optional<std::string>(Peer, std::string_view payload)>;

    /// The first zone takes the port, the others free ones. Throws when the port is taken. Clients wait until Start.
    Listener(int port, int zones);
    ~Listener();

    void Start(Serve serve);
    int Port(int zone = 1) const { return ports_.at(zone - 1); }
    void DropConnections();

private:
    /// An owned file descriptor.
    class Descriptor {
    public:
        /// Throws for the -1 of a failed call.
        explicit Descriptor(int number);
        ~Descriptor();
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        operator int() const { return number_; }

    private:
        int number_;
    };

    struct Connection {
        Connection(int descriptor, int number, int zone)
            : socket(descriptor), peer{.connection = number, .zone = zone} {}

        Descriptor socket;
        Peer peer;
        std::string input;
        std::string output;
    };

    void Run();
    void AcceptWaiting();
    /// False once the connection is over.
    bool Pump(Connection& connection);
    void ServeInput(Connection& connection);

    /// One a zone.
    std::deque<Descriptor> sockets_;
    std::vector<int> ports_;
    Descriptor stop_;
    Serve serve_;
    // Guards the list; only the listener's thread removes a connection or touches its buffers.
    std::mutex mutex_;
    std::list<Connection> connections_;
    int accepted_ = 0;
    std::thread thread_;
};

}  // namespace kw::sandbox
