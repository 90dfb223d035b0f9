/*
 * Turns the web service's JSON reply into the base address for patches. Each value is read through
 * `Member`, so a malformed reply ends in an exception that names the member, not in a default.
 * Building a request for the list is the last check on the address; that request is dropped
 * unsent.
 */
#include "host/update/channel_reply.h"

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/transport/web_request.h"

namespace Corvane {
namespace {

using Engine::Value;

/// A member of a reply, which must be of that kind.
Value Member(const Value& object, const char* name, Value::Kind kind) {
    // Anything but an object yields an empty value here, so it fails the kind test below with the
    // same error as a missing member.
    const Value member = object.Is(Value::Kind::Table) ? object[name] : Value();
    if (!member.Is(kind)) throw Engine::Error("the reply's \"{}\" is missing or mistyped", name);
    return member;
}

}  // namespace

std::string PatchUrlOf(const std::string& reply, const std::string& appVersion) {
    const Value json = Engine::ParseJson(reply);
    const Value code = Member(json, "code", Value::Kind::Number);
    // Tested before "data" is read, so a refusal is reported by its code and not as a missing
    // member.
    if (code.Number() != 200) throw Engine::Error("the reply's code is {}", code.ToString());
    const Value data = Member(json, "data", Value::Kind::Table);
    const std::string patchUrl = Member(data, "patchUrl", Value::Kind::Text).Text();
    const std::string resUrl = Member(data, "resUrl", Value::Kind::Text).Text();
    const Value reviewStatus = Member(data, "reviewStatus", Value::Kind::Bool);
    // Both must hold: with the flag set and `resUrl` "1.2", an app of version "1.2" gets the
    // review server and one of "1.1" the normal one.
    const bool reviewing = reviewStatus.Flag() && resUrl == appVersion;
    Engine::Log::Info("appVer:{}", appVersion);
    Engine::Log::Info("resUrl:{}", resUrl);
    Engine::Log::Info("reviewStatus:{}", reviewStatus.ToString());
    Engine::Log::Info(reviewing ? "In Review" : "Not In Review");
    // "reviewPatchUrl" is demanded only in review, whereas "patchUrl" must be there in either
    // case.
    const std::string base =
        reviewing ? Member(data, "reviewPatchUrl", Value::Kind::Text).Text() : patchUrl;
    // A server names it, so it may only lead to a patch server over http or https.
    (void)Engine::WebRequest::Get(base + "/Android/files.txt");
    return base + "/Android/";
}

}  // namespace Corvane
