/*
 * Examines the interface as it is laid out and describes what is wrong with it. InterfaceProblems
 * gathers the visible rectangles as Subjects, each with the look it is drawn with, and puts them
 * through TextProblem and TargetProblem, where an empty string means nothing to report.
 * OnEveryScreen repeats a check at several window sizes. TextInk stands apart and measures where a
 * text lies.
 */
#include "support/interface_check.h"

#include <fmt/format.h>

#include "engine/render/screen.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/interface.h"

namespace test {
namespace {

using engine::Interface;
using engine::Look;
using engine::Rect;
using engine::Ref;
using engine::SceneObject;
using engine::Screen;
using engine::UiRect;

constexpr float kSmallestText = 22;
constexpr float kSmallestTarget = 80;
constexpr float kTolerance = 0.5f;

bool Holds(const Rect& outer, const Rect& inner) {
  // The half pixel of slack keeps rounding in the layout from being reported as a cut edge.
  const Rect lenient = outer.Expanded(kTolerance);
  return lenient.Contains(inner.min) && lenient.Contains(inner.max);
}

Rect ScreenArea() { return {{}, Screen::Get().Size()}; }

/// One visible rectangle under examination.
struct Subject {
  Rect Area() const { return look.transform.Apply(rect->SettledRect()); }
  bool Scrolls() const {
    return static_cast<bool>(rect->Object().GetComponentInParent<engine::ScrollView>());
  }
  bool IsWhollyShown() const { return Holds(look.clip.Intersection(ScreenArea()), Area()); }

  Ref<UiRect> rect;
  Look look;
};

std::string TextProblem(const Subject& subject) {
  const Ref<engine::Text> text = subject.rect->GetComponent<engine::Text>();
  if (!text || !text->IsEnabled() || text->GetText().empty()) return "";
  const engine::TextLayout& shaped = text->Shaped();
  // The font size is scaled by the transform's vertical axis to get pixels on the screen: size 40
  // at half scale is 20 px, which is under the limit of 21.5 and is reported.
  const float size = shaped.FontSize() * glm::length(subject.look.transform.yAxis);
  if (size < kSmallestText - kTolerance) return fmt::format("has text of {:.0f} px", size);
  if (shaped.Overflows()) return fmt::format("overflows with \"{}\"", text->PlainText());
  // Text under a Clip may be cut on purpose, so only text without one is reported as off the
  // screen.
  const bool mayBeClipped = subject.rect->Object().GetComponentInParent<engine::Clip>().Get();
  return mayBeClipped || subject.IsWhollyShown() ? "" : "has text off the screen";
}

bool IsTapTarget(const UiRect& rect) {
  const Ref<engine::Slider> slider = rect.GetComponent<engine::Slider>();
  return rect.GetComponent<engine::Control>() || (slider && slider->CatchesPointer());
}

std::string TargetProblem(const Subject& subject) {
  const Rect area = subject.Area();
  // A control that fills the screen serves as a backdrop. Other things are expected to lie on it,
  // so it is spared the checks.
  const bool isBackdrop = Holds(area, ScreenArea());
  if (!IsTapTarget(*subject.rect) || isBackdrop) return "";
  // The shorter side decides: 200 x 79 is reported, while 200 x 79.5 still passes.
  if (std::min(area.Width(), area.Height()) < kSmallestTarget - kTolerance) {
    return fmt::format("is a tap target of {:.0f} x {:.0f}", area.Width(), area.Height());
  }
  // A partly hidden control inside a scroll view can be scrolled into sight, so it is no problem.
  // Returning here also keeps the test for covering to controls whose centre is on the screen.
  if (!subject.IsWhollyShown()) return subject.Scrolls() ? "" : "is cut off";
  const Ref<SceneObject> topmost = Interface::Get().TopmostAt(area.Center());
  // A hit on something below the control in the hierarchy, such as its own label, does not count
  // as covering it.
  if (!topmost || topmost->IsBelow(subject.rect->Object())) return "";
  return "is covered by " + topmost->Path();
}

}  // namespace

std::vector<std::string> InterfaceProblems(SceneObject& root) {
  std::vector<Subject> subjects;
  Interface::Get().Visit([&](UiRect& rect, const Look& look) {
    if (look.alpha > 0 && rect.Object().IsBelow(root)) subjects.push_back({rect, look});
  });
  // Without this, a root with nothing visible would give an empty list and pass as sound.
  if (subjects.empty()) return {root.Path() + " shows nothing"};

  std::vector<std::string> problems;
  for (const Subject& subject : subjects) {
    for (const std::string& problem : {TextProblem(subject), TargetProblem(subject)}) {
      if (!problem.empty()) problems.push_back(subject.rect->Object().Path() + " " + problem);
    }
  }
  return problems;
}

void OnEveryScreen(const std::function<void(const std::string& where)>& look,
                   std::initializer_list<engine::PixelSize> sizes) {
  Screen& screen = Screen::Get();
  const engine::PixelSize original = screen.WindowSize();
  for (const engine::PixelSize size : sizes) {
    screen.Resize(size);
    look(fmt::format("{}x{}", size.x, size.y));
  }
  screen.Resize(original);
}

std::vector<std::string> InterfaceProblemsOnAnyScreen(SceneObject& root) {
  std::vector<std::string> problems;
  OnEveryScreen([&](const std::string& where) {
    for (const std::string& problem : InterfaceProblems(root)) {
      // The size goes in front, so a problem present on all three default screens is listed three
      // times, each under its own size.
      problems.push_back(fmt::format("{}: {}", where, problem));
    }
  });
  return problems;
}

engine::Rect TextInk(engine::SceneObject& object) {
  engine::Text& text = *object.GetComponent<engine::Text>();
  const engine::UiRect& rect = *object.GetComponent<engine::UiRect>();
  const engine::Rect box = rect.SettledRect();
  // The extent is measured downwards from the top of the box. With the box's top at 100, ink from
  // 10 to 30 lies between 70 and 90.
  const engine::Rect ink = text.Shaped().Extent();
  // The lines are laid from the top down, the rectangle from the bottom up.
  return rect.CurrentLook().transform.Apply(
      engine::Rect{{box.min.x + ink.min.x, box.max.y - ink.max.y},
                   {box.min.x + ink.max.x, box.max.y - ink.min.y}});
}

}  // namespace test
