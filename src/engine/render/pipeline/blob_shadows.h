#pragma once

#include "engine/render/pipeline/stage.h"
#include "engine/render/soft_batch.h"

namespace engine {

/// Darkens the ground under whatever stands on it or moves above it, without a shadow map. Meshes
/// that touch, such as a car and its wheels, share one blob.
void DrawBlobShadows(const Stage& stage, SoftBatch& batch);

}  // namespace engine
