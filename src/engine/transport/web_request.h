#pragma once

#include <memory>
#include <string>

#include "engine/base/object.h"

namespace Engine {

struct Transfer;

/// An HTTP request. It runs on the one HTTP thread of the process, which keeps connections and
/// reuses them; certificates are verified, redirects followed (to http and https only), and a
/// transfer that stalls fails. The object lives on the main thread: poll `IsDone`, or
/// `co_await Until(...)` it in a task. Destroying it aborts the transfer.
class WebRequest final : public Object {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    /// Both throw unless the URL is http or https.
    static Ref<WebRequest> Get(const std::string& url);
    static Ref<WebRequest> Post(const std::string& url, std::string body,
                                const std::string& contentType);

    /// Replaces a header of that name. Throws for a name or a value with a line break, and once
    /// the request is sent.
    void SetRequestHeader(const std::string& name, const std::string& value);
    /// A transfer that connects or receives nothing for this long fails; 30 s unless set.
    void SetStallTimeout(double seconds);
    /// Keeps at most this many bytes of a body in memory: a longer one ends the transfer as a
    /// connection error, and `TooLarge` tells it. Not for a body that `SaveTo` writes.
    void SetBodyLimit(std::uint64_t bytes);
    /// Writes the body to this file as it arrives, off the main thread, and hashes it; the body
    /// is then not kept in memory. The folder must exist. The file is written beside its place and
    /// replaces what is there only when the transfer succeeds with a status below 400.
    void SaveTo(const std::string& path);

    /// Starts the transfer; harmless once it is started.
    void Send();
    void Abort();

    bool IsDone() const;
    Result GetResult() const;
    /// The HTTP status, or 0 before one arrived.
    long ResponseCode() const;
    /// Empty on success. An HTTP error status is an error too, as "HTTP/1.1 404 Not Found".
    std::string ErrorText() const;
    /// The body, when it was not saved to a file.
    const std::string& Data() const;
    std::string Text() const;
    /// The MD5 of the body, in lower-case hexadecimal, once done.
    std::string Md5() const;
    std::uint64_t ReceivedBytes() const;
    /// What the server said it would send; 0 until it has.
    std::uint64_t ExpectedBytes() const;
    /// Whether the file of `SaveTo` could not be written, which no retry mends.
    bool WriteFailed() const;
    /// Whether the body passed the limit of `SetBodyLimit`; what arrived of it is dropped.
    bool TooLarge() const;
    const std::string& Url() const;

    /// For `Get` and `Post`.
    explicit WebRequest(std::shared_ptr<Transfer> transfer);

private:
    ~WebRequest() override;

    const Transfer& Done() const;

    std::shared_ptr<Transfer> transfer;
    bool sent = false;
};

}  // namespace Engine
