/*
 * Collects the settings of an HTTP request in a `Transfer`, hands it to the HTTP thread and reads
 * the outcome back. Settings may change only until `Send`; after it the HTTP thread shares the
 * transfer, so the setters throw. Results count only once `done` is set: until then some getters
 * throw through `Done` and others give an empty value. The progress counters and the URL can be
 * read at any time.
 */
#include "engine/transport/web_request.h"

#include <cmath>

#include "engine/base/convert.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/transport/http_thread.h"

namespace Engine {
namespace {

std::shared_ptr<Transfer> NewTransfer(const std::string& url) {
    const std::string scheme = ToLower(url.substr(0, url.find(':')));
    if (url.find("://") == std::string::npos || (scheme != "http" && scheme != "https")) {
        throw Error("{} is no http or https address", url);
    }
    auto transfer = std::make_shared<Transfer>();
    transfer->url = url;
    return transfer;
}

// A line break would let a value start a header of its own; a zero byte would end it early for
// code that reads C strings.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos ||
           text.find('\0') != std::string_view::npos;
}

}  // namespace

WebRequest::WebRequest(std::shared_ptr<Transfer> transfer) : transfer(std::move(transfer)) {}

WebRequest::~WebRequest() {
    if (sent && !transfer->done) Http::Abort(transfer);
}

Ref<WebRequest> WebRequest::Get(const std::string& url) {
    return Make<WebRequest>(NewTransfer(url));
}

Ref<WebRequest> WebRequest::Post(const std::string& url, std::string body,
                                 const std::string& contentType) {
    Ref<WebRequest> request = Make<WebRequest>(NewTransfer(url));
    request->transfer->post = true;
    request->transfer->body = std::move(body);
    // Goes through the setter, so a content type with a line break throws too, and a later call
    // can replace it.
    request->SetRequestHeader("Content-Type", contentType);
    return request;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (sent) throw Error("the request to {} is sent already", transfer->url);
    if (name.empty() || HasLineBreak(name) || HasLineBreak(value) ||
        name.find(':') != std::string::npos) {
        throw Error("the header {} would break the request", ToValue(name).ToString());
    }
    auto& headers = transfer->headers;
    // Header names ignore case: setting "content-type" replaces "Content-Type".
    const auto same = [&](const auto& header) { return ToLower(header.first) == ToLower(name); };
    std::erase_if(headers, same);
    headers.emplace_back(name, value);
}

void WebRequest::SetStallTimeout(double seconds) {
    if (sent) throw Error("the request to {} is sent already", transfer->url);
    // Whole seconds, at least 1: 2.5 becomes 3, and 0 or less becomes 1.
    transfer->stallSeconds = std::max(1L, long(std::ceil(seconds)));
}

void WebRequest::SetBodyLimit(std::uint64_t bytes) {
    if (sent) throw Error("the request to {} is sent already", transfer->url);
    transfer->bodyLimit = bytes;
}

void WebRequest::SaveTo(const std::string& path) {
    if (sent) throw Error("the request to {} is sent already", transfer->url);
    transfer->savePath = path;
}

void WebRequest::Send() {
    // Stays set after an abort, so a request is submitted at most once.
    if (std::exchange(sent, true)) return;
    Http::Submit(transfer);
}

void WebRequest::Abort() {
    if (sent && !transfer->done) Http::Abort(transfer);
}

bool WebRequest::IsDone() const {
    // Acquire, so that a reader who sees `done` also sees the results stored before it was
    // released.
    return transfer->done.load(std::memory_order_acquire);
}

const Transfer& WebRequest::Done() const {
    if (!IsDone()) throw Error("the request to {} has not finished", transfer->url);
    return *transfer;
}

WebRequest::Result WebRequest::GetResult() const {
    if (!IsDone()) return Result::InProgress;
    // Checked before the status, since a connection can break after a 200 has arrived.
    if (transfer->connectionFailed) return Result::ConnectionError;
    return transfer->code >= 400 ? Result::ProtocolError : Result::Success;
}

long WebRequest::ResponseCode() const {
    return IsDone() ? transfer->code : 0;
}

std::string WebRequest::ErrorText() const {
    return IsDone() ? transfer->error : "";
}

const std::string& WebRequest::Data() const {
    return Done().data;
}

std::string WebRequest::Text() const {
    return DecodeUtf8(Done().data);
}

std::string WebRequest::Md5() const {
    return Done().digest;
}

std::uint64_t WebRequest::ExpectedBytes() const {
    return transfer->expected;
}

bool WebRequest::WriteFailed() const {
    return IsDone() && transfer->writeFailed;
}

bool WebRequest::TooLarge() const {
    return IsDone() && transfer->tooLarge;
}

std::uint64_t WebRequest::ReceivedBytes() const {
    return transfer->received;
}

const std::string& WebRequest::Url() const {
    return transfer->url;
}

}  // namespace Engine
