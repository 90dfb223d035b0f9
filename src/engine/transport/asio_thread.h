#pragma once

// Private to this folder's sources: it brings in Asio, which no header of ours may show.

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <thread>

namespace Engine::Detail {

/// An Asio loop on a thread of its own, for one connection. The thread starts with the object and
/// ends with it: destruction abandons what is pending and joins at once, whatever the peer does.
class AsioThread {
public:
    AsioThread() : work(io.get_executor()), thread([this] { io.run(); }) {}
    AsioThread(const AsioThread&) = delete;
    AsioThread& operator=(const AsioThread&) = delete;
    ~AsioThread() { Stop(); }

    /// Ends the loop and waits for the thread. Not from the thread itself.
    void Stop() {
        io.stop();
        if (thread.joinable()) thread.join();
    }

    boost::asio::io_context io;

private:
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work;
    std::thread thread;
};

}  // namespace Engine::Detail
