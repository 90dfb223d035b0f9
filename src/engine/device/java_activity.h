#pragma once

#include "engine/device/activity.h"

namespace Engine {

/// An activity that is a Java object, reached through JNI in a JVM of this process, which the
/// first one starts: libjvm is loaded only then, so that nothing else needs a JVM. Java
/// exceptions are thrown as errors. Texts cross as UTF-16, whatever their plane.
///
/// If the class declares `static native void sendMessage(String object, String method, String
/// text)`, Java may call it from any thread to reach a scene object (see `SendMessage`).
/// Throws when there is no JVM, no such class or no constructor without arguments.
std::unique_ptr<Activity> MakeJavaActivity(const std::string& classPath,
                                           const std::string& className);

}  // namespace Engine
