/*
 * Brings the engine's common names into the game namespace, so that game code can write Ref,
 * Schema or Vec2 without a qualifier. Includes supply what headers need in full, such as the bases
 * Asset and Component, while the forward declarations serve names that are only held through a
 * Ref, pointer or reference. A using declaration needs its name declared first, which fixes the
 * order of includes, declarations and usings. The empty tween namespace is there for the same
 * reason: its alias would not compile without it.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/content/asset.h"
#include "engine/content/terms.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "engine/scene/find.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/layers.h"
#include "engine/scene/per_run.h"
#include "engine/scene/time.h"
#include "engine/ui/sprite/sprite.h"

// The engine's names that the game uses without qualification, one a line and sorted. Components
// are only declared here: a source file includes the headers of those that it calls.

namespace engine {
// Variadic, so that both BindableEvent<> and BindableEvent<int> can be named. A member held by
// value needs the full header, which is why scriptable_event.h includes it.
template <class... Args>
class BindableEvent;
class Animator;
class AudioMixer;
class AudioSource;
class Button;
class Camera;
class Collider;
// A struct among classes: the keyword should match the definition, because some compilers warn
// about a mismatch or encode the two differently in symbol names.
struct Collision;
class ContactListener;
// Without a stated underlying type a scoped enum has int, and the definition must agree with that.
enum class Ease;
class FadeGroup;
// Can be stored and passed by value from this declaration alone, but its enumerators stay unknown
// until the defining header is included.
enum class ForceMode;
class Graphic;
class Image;
class Material;
class MeshRenderer;
class Model;
class NavMeshAgent;
class ParticleSystem;
class Renderer;
class RenderTexture;
class RigidBody;
class Slider;
class Sound;
class Spline;
class SpriteRenderer;
class Surface;
class Text;
class TouchCamera;
class Tween;
class TypeRegistry;
class UiRect;
class WorldBar;
// Until world_text.h is included the compiler does not know the WorldGraphic base, so neither a
// conversion to it nor a member access compiles.
class WorldText;
namespace tween {}
}  // namespace engine

namespace game {

namespace log = engine::log;
namespace tween = engine::tween;

using engine::Animator;
using engine::Asset;
using engine::AudioMixer;
using engine::AudioSource;
using engine::BindableEvent;
using engine::Button;
using engine::Camera;
using engine::Clamp01;
using engine::Collider;
using engine::Collision;
using engine::Color;
using engine::Component;
using engine::ContactListener;
using engine::Cross;
using engine::Curve;
using engine::DateTime;
using engine::Distance;
using engine::Dot;
using engine::Ease;
using engine::EndOfFrame;
using engine::EnumName;
using engine::EnumValues;
using engine::Event;
using engine::FadeGroup;
using engine::FindComponent;
using engine::FindComponents;
using engine::FindObject;
using engine::FindObjectsWithTag;
using engine::FindObjectWithTag;
using engine::ForceMode;
using engine::FormatNumber;
using engine::FromEuler;
using engine::Graphic;
using engine::Image;
using engine::Inactive;
using engine::Instantiate;
using engine::InverseLerp;
using engine::Json;
using engine::Keep;
using engine::kForward;
using engine::kRight;
using engine::kUp;
using engine::LayerMask;
using engine::LayerNamed;
using engine::Length;
using engine::Lerp;
using engine::LookRotation;
using engine::Material;
using engine::MeshRenderer;
using engine::Model;
using engine::NavMeshAgent;
using engine::NextFrame;
using engine::Normalized;
using engine::ParticleSystem;
using engine::PerRun;
using engine::Quat;
using engine::Random;
using engine::RealSeconds;
using engine::Ref;
using engine::Renderer;
using engine::RenderTexture;
using engine::RigidBody;
using engine::RoundToInt;
using engine::Routine;
using engine::RoutineHandle;
using engine::SceneObject;
using engine::Scenes;
using engine::Schema;
using engine::Seconds;
using engine::Slider;
using engine::Sound;
using engine::Spline;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Subscription;
using engine::Template;
using engine::Term;
using engine::Text;
using engine::Time;
using engine::TimeSpan;
using engine::ToExactText;
using engine::ToText;
using engine::TouchCamera;
using engine::Translate;
using engine::Tween;
using engine::TypeRegistry;
using engine::UiRect;
using engine::Until;
using engine::Vec2;
using engine::Vec3;
using engine::WorldBar;
using engine::WorldText;

}  // namespace game
