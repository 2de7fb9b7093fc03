/*
 * Finds out whether a context is current by asking for the GL version, which is null without one,
 * and only then opens a surfaceless EGL context and makes it current.
 */
#include "engine/render/gpu/context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

namespace engine::gpu {
namespace {

bool OpenOffscreenContext() {
  EGLDisplay display =
      eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return false;
  // Has to precede eglCreateContext, which makes a context for whichever API is bound.
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  // With no surface there is no back buffer, so drawing needs a framebuffer object.
  return context != EGL_NO_CONTEXT &&
         eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

}  // namespace

void RequireContext() {
  const bool hasContext = glGetString(GL_VERSION) != nullptr;
  if (!hasContext && !OpenOffscreenContext()) {
    throw GraphicsError("OpenGL ES 3 is not available for offscreen drawing.");
  }
}

void Finish() { glFinish(); }
void Flush() { glFlush(); }

}  // namespace engine::gpu
