/*
 * Formats a message as text, with "null" for an absent body or type.
 */
#include "host/core/message.h"

namespace Corvane {

std::string Message::ToString() const {
    return "Notification Name: " + name + "\nBody:" + (body.IsNil() ? "null" : body.ToString()) +
           "\nType:" + type.value_or("null");
}

}  // namespace Corvane
