#pragma once

#include <optional>

#include "engine/core/bytes.h"

namespace platform {

engine::Bytes Gzip(engine::ByteView bytes);

/// Gives nothing for a damaged or unfinished stream, or one that holds more than `maxSize` bytes.
/// Memory grows with what the stream really holds.
std::optional<engine::Bytes> Gunzip(engine::ByteView stream, size_t maxSize = 64 << 20);

}  // namespace platform
