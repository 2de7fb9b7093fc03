#pragma once

namespace engine {

enum class Quality {
  /// Blob shadows.
  Low,
  /// A cached shadow map of what is static, with the rough outlines of what moves stamped on it.
  High,
  /// Exact, softer shadows on everything, and antialiasing.
  Ultra,
};

}  // namespace engine
