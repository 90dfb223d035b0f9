/*
 * Opens an EGL display, makes one OpenGL ES context current on it and keeps the counters that the
 * drawing code reads. `EnsureContext` and `TryContext` lead to `Begin`, which runs only while
 * there is no context and registers `End` for the shutdown. `Gl::Check` turns a recorded GL error
 * into an exception.
 */
#include "engine/render/context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/base/error.h"
#include "engine/render/gl.h"
#include "engine/scene/application.h"

namespace Engine::Graphics {
namespace {

struct Device {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLSurface surface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
};

Device device;
// Goes up both when a context is made and when one ends: the first context is generation 1, its
// end makes it 2 and a second context would be 3. An object that noted the number at creation can
// so tell whether its GL names still belong to the current context.
std::uint64_t generation = 0;
std::uint64_t drawCalls = 0;

/// The driver's display without a window system, or the default one with a small pbuffer where
/// the surfaceless path is missing.
EGLDisplay OpenDisplay(bool& surfaceless) {
    auto platformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (platformDisplay) {
        EGLDisplay display =
            platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) {
            surfaceless = true;
            return display;
        }
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        throw Error("no EGL display (error {:#x})", eglGetError());
    }
    surfaceless = false;
    return display;
}

void End() {
    if (device.context == EGL_NO_CONTEXT) return;
    // EGL puts off destroying a context that is still current, so it is let go first.
    eglMakeCurrent(device.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (device.context != EGL_NO_CONTEXT) eglDestroyContext(device.display, device.context);
    if (device.surface != EGL_NO_SURFACE) eglDestroySurface(device.display, device.surface);
    // The display stays initialised: terminating it unloads the driver, whose remaining
    // allocations would then count as leaks, and a later context reuses it.
    device = {device.display};
    ++generation;  // names of the ended context are never deleted
}

void Begin() {
    // Static because the display is opened once and outlives `End`: a later `Begin` skips
    // `OpenDisplay` and still has to know whether it needs a pbuffer.
    static bool surfaceless = false;
    if (device.display == EGL_NO_DISPLAY) device.display = OpenDisplay(surfaceless);
    const EGLint configWanted[] = {EGL_RENDERABLE_TYPE,
                                   EGL_OPENGL_ES3_BIT,
                                   EGL_SURFACE_TYPE,
                                   EGL_PBUFFER_BIT,
                                   EGL_RED_SIZE,
                                   8,
                                   EGL_GREEN_SIZE,
                                   8,
                                   EGL_BLUE_SIZE,
                                   8,
                                   EGL_ALPHA_SIZE,
                                   8,
                                   EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglBindAPI(EGL_OPENGL_ES_API) ||
        !eglChooseConfig(device.display, configWanted, &config, 1, &found) || found == 0) {
        End();
        throw Error("no OpenGL ES 3.0 configuration (error {:#x})", eglGetError());
    }
    const EGLint contextWanted[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                    EGL_NONE};
    device.context = eglCreateContext(device.display, config, EGL_NO_CONTEXT, contextWanted);
    if (!surfaceless) {
        const EGLint size[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        device.surface = eglCreatePbufferSurface(device.display, config, size);
    }
    // On a surfaceless display `device.surface` is still EGL_NO_SURFACE here, and the context
    // becomes current without any surface.
    if (device.context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(device.display, device.surface, device.surface, device.context)) {
        // Read before `End`, whose own EGL calls would replace the error.
        const EGLint error = eglGetError();
        End();
        throw Error("no OpenGL ES 3.0 context (error {:#x})", error);
    }
    ++generation;
    // Rows of pixels follow each other without padding. With GL's default alignment of 4, a row of
    // 5 bytes would be taken as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    Application::AtShutdown(End);
}

}  // namespace

void EnsureContext() {
    if (device.context == EGL_NO_CONTEXT) Begin();
}

bool HasContext() {
    return device.context != EGL_NO_CONTEXT;
}

bool TryContext() {
    static bool failed = false;
    if (HasContext()) return true;
    if (failed) return false;
    // One failure is remembered for good, so this function does not try again. `EnsureContext`
    // still does, and if it succeeds later, the check of `HasContext` above answers yes.
    failed = !Guard(EnsureContext);
    return !failed;
}

std::uint64_t ContextGeneration() {
    return generation;
}

std::uint64_t DrawCalls() {
    return drawCalls;
}

void CountDrawCall() {
    ++drawCalls;
}

}  // namespace Engine::Graphics

namespace Engine::Gl {

void Check(const char* what) {
    // The error may come from any GL call since the last check; `what` only tells where it was
    // noticed.
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) throw Error("GL error {:#x} in {}", error, what);
}

}  // namespace Engine::Gl
