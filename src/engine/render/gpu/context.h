#pragma once

#include <stdexcept>

/// A thin layer over OpenGL ES 3. Its objects belong to the main thread.
namespace engine::gpu {

/// No display, no OpenGL ES 3, or a shader that does not compile.
class GraphicsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Makes sure that there is something to draw with: the window's context, or else an offscreen one
/// that needs no display and lasts until the program ends. Every object of this namespace calls it
/// when it is made, so a run that never draws never loads a driver.
void RequireContext();

/// Waits until everything asked for so far is drawn.
void Finish();
/// Hands over what has been asked so far, so that a renderer that draws on the processor can start
/// on it while the rest is put together.
void Flush();

}  // namespace engine::gpu
