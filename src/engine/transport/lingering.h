#pragma once

#include <cstddef>
#include <memory>

namespace Engine::Detail {

/// Connections that finish closing on their own threads after their owners have let them go, so
/// that no owner waits on a peer. Each is freed once it is over; at shutdown those left are ended
/// at once and their threads joined.
namespace Lingering {

class Connection {
public:
    virtual ~Connection() = default;
    /// Whether it has nothing more to do, so that freeing it waits on no peer.
    virtual bool Over() const = 0;
};

/// Keeps `connection` until it is over, and frees those that are.
void Keep(std::unique_ptr<Connection> connection);
/// How many are still kept.
std::size_t Count();

}  // namespace Lingering
}  // namespace Engine::Detail
