/*
 * Pins down the order of component hooks and the lifetime of references, subscriptions, scenes and
 * worlds. Witness components write their hooks into one static journal, and a reaction stored
 * under a hook's name lets a test change the tree from within that hook. The pair template
 * supplies a parent A and a child B that refer to each other. Spawning writes to the journal too,
 * so a test empties it before the step it examines.
 */
#include "engine/content/bindable_event.h"
#include "support/allocation_counter.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes its hooks into a journal, and does in them whatever a test asks.
class Witness : public Component {
 public:
  static void Describe(Schema<Witness>& schema) {
    schema.Field("other", &Witness::other);
    schema.Field("number", &Witness::number);
    schema.Action("Touched", [](Witness& witness) { witness.Note("touch"); });
  }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  // The entry goes in before the reaction runs, so whatever the reaction causes is listed after
  // it. Without the contains() check operator[] would insert an empty function, and calling that
  // throws.
  void Note(const std::string& what) {
    journal.push_back(Object().Name() + ' ' + what);
    if (reactions.contains(what)) reactions[what]();
  }
  void Hear() { Note("hear"); }

  // Shared by all witnesses, so their hooks form one sequence that can still be read once they are
  // destroyed.
  static inline std::vector<std::string> journal;
  Ref<Witness> other;
  int number = 0;
  // Keyed by the word passed to Note, such as "update" or "hear".
  std::map<std::string, std::function<void()>> reactions;
};

// Starts and updates ahead of plain witnesses, even those spawned before it.
class EarlyWitness : public Witness {
 public:
  static constexpr int kOrder = -1;
};

class Stepper : public Component {
 public:
  void OnPhysicsStep() override { ++steps; }
  void OnUpdate() override { Object().Rotate({0, 1, 0}); }

  int steps = 0;
};

class ObjectModelTest : public test::WorldTest {
 protected:
  ObjectModelTest() {
    // The static journal outlives a fixture, so entries left by an earlier test are dropped first.
    Journal();
    AddTypes<Witness, EarlyWitness>();
    AddFile("templates/pair", R"({
      "name": "A", "components": [{"type": "Witness", "other": "./B"}],
      "children": [{"name": "B", "components": [{"type": "Witness", "other": ".."}]}]})");
    AddFile("scenes/yard", R"({"children": [{"template": "pair"}]})");
  }

  // Hands over the entries and leaves the journal empty, so a call sees what happened since the
  // last one.
  static std::vector<std::string> Journal() { return std::exchange(Witness::journal, {}); }

  // Runs one frame and drops its entries, so create, enable, start and the first update are past
  // when the test goes on.
  Ref<Witness> SpawnPair() {
    const Ref<Witness> a = Spawn<Witness>(R"({"template": "pair"})");
    RunFrames();
    Journal();
    return a;
  }
};

TEST_F(ObjectModelTest, ATreeIsCreatedThenEnabledAndStartsBeforeItsFirstUpdate) {
  const Ref<Witness> a = Instantiate(LoadTemplate<Witness>("pair"));
  EXPECT_THAT(Journal(), ElementsAre("A(Clone) create", "B create", "A(Clone) enable", "B enable"));
  // Both references were resolved inside the new copy: A's ./B leads to the copied B, whose ..
  // leads back.
  EXPECT_EQ(a->other->other, a);

  Spawn<EarlyWitness>()->Object().SetName("Early");
  Journal();
  RunFrames();
  EXPECT_THAT(Journal(), ElementsAre("Early start", "A(Clone) start", "B start", "Early update",
                                     "A(Clone) update", "B update"));
}

TEST_F(ObjectModelTest, AnInactiveObjectIsCreatedWhenFirstActivatedAndNotFoundBefore) {
  const Ref<SceneObject> a = Spawn(R"({"template": "pair", "active": false})");
  RunFrames();
  EXPECT_THAT(Journal(), IsEmpty());
  EXPECT_FALSE(FindComponent<Witness>() || FindObject("A/B") || a->Send("Touched"));
  EXPECT_TRUE(FindObject("A/B", Inactive::Include));

  // Switched off before its first activation, A's witness still gets its create hook but no
  // enable, and Send reaches it all the same. Send stays with A's own components, so there is no B
  // touch.
  a->GetComponent<Witness>()->SetEnabled(false);
  a->SetActive(true);
  a->Send("Touched");
  EXPECT_THAT(Journal(), ElementsAre("A create", "B create", "B enable", "A touch"));
}

TEST_F(ObjectModelTest, ALiveCopyKeepsOuterReferencesAndMayLieWithinItsOriginal) {
  const Ref<Witness> a = SpawnPair();
  a->other->number = 7;
  // B's reference to A points outside the copied part and so stays on the original A.
  const Ref<Witness> copy = Instantiate(a->other, a->other->Object());
  EXPECT_EQ(copy->Object().Path(), "A/B/B(Clone)");
  EXPECT_EQ(copy->number, 7);
  EXPECT_EQ(copy->other, a);
}

TEST_F(ObjectModelTest, DestructionWaitsForTheFramesEndAndAHookMayRescueAChild) {
  const Ref<Witness> a = SpawnPair(), b = a->other;
  // B leaves the tree after both disable hooks but before its own destroy hook, so it is enabled
  // again as a root and lives on, while its reference to A turns null.
  a->reactions["destroy"] = [&] { b->Object().SetParent(nullptr); };
  // Destroy is deferred: the reference holds, and both witnesses still update in the coming frame.
  a->Object().Destroy();
  EXPECT_TRUE(a);
  RunFrames();
  EXPECT_THAT(Journal(), ElementsAre("A update", "B update", "A disable", "B disable", "A destroy",
                                     "B enable"));
  EXPECT_FALSE(a || b->other);
  EXPECT_NE(Spawn<Witness>(), a) << "a reused slot must not revive the old reference";
}

TEST_F(ObjectModelTest, AnObjectMayDestroyItselfAtOnceInAnyHook) {
  // The steps below reach hear by Raise, touch by Send, disable and enable by the two SetActive
  // calls, update by the frame and destroy by the last DestroyNow. A may be gone after any of
  // them, hence the checks. In the destroy case the call re-enters a destruction in progress, and
  // the hook must still run just once.
  for (const char* hook : {"enable", "update", "disable", "destroy", "hear", "touch"}) {
    Event<> event;
    const Ref<Witness> a = SpawnPair();
    a->ListenWhileAlive(event, &Witness::Hear);
    a->reactions[hook] = [self = a.Get()] { self->Object().DestroyNow(); };
    event.Raise();
    if (a) a->Object().Send("Touched");
    if (a) a->Object().SetActive(false);
    if (a) a->Object().SetActive(true);
    RunFrames();
    if (a) a->Object().DestroyNow();
    EXPECT_EQ(std::ranges::count(Journal(), "A destroy"), 1) << hook;
  }
}

TEST_F(ObjectModelTest, AFaultyHookIsLoggedAndTheFrameGoesOn) {
  // Going through a null Ref ends A's hook alone, so B still updates.
  SpawnPair()->reactions["update"] = [] { Ref<Witness>()->Hear(); };
  RunFrames();
  EXPECT_THAT(Journal(), ElementsAre("A update", "B update"));
  EXPECT_THAT(TakeEngineErrors(),
              ElementsAre("Witness on \"A\" failed in OnUpdate: went through a null Ref<Witness>"));
}

TEST_F(ObjectModelTest, SubscriptionsEndWithTheirOwnerAndAreNeverDoubled) {
  Event<int> event;
  const Ref<Witness> a = SpawnPair(), b = a->other;
  // Raise(2) finds A's subscription gone with its enabled state, while B, listening while alive,
  // hears it though inactive. B subscribes the same method twice and still hears a raise once.
  a->ListenWhileEnabled(event, &Witness::Hear);
  b->ListenWhileAlive(event, &Witness::Hear);
  b->ListenWhileAlive(event, &Witness::Hear);
  event.Raise(1);
  a->Object().SetActive(false);
  event.Raise(2);
  EXPECT_THAT(Journal(), ElementsAre("A hear", "B hear", "A disable", "B disable", "B hear"));
  b->DestroyComponentNow();
  EXPECT_FALSE(event.HasSubscribers());
}

TEST_F(ObjectModelTest, AnEventMayBeChangedAndRaisedAgainDuringARaise) {
  Event<int> event;
  std::vector<int> heard;
  Subscription late, leaver;
  // Raise(1) records 1, cancels leaver before its turn and adds late. The nested Raise(2) reaches
  // first and late, giving 2 and -2. Back in the outer raise late is passed over, so no -1
  // appears. The check of number keeps the nesting to one level.
  const Subscription first = event.Subscribe([&](int number) {
    heard.push_back(number);
    if (number != 1) return;
    leaver.Cancel();
    late = event.Subscribe([&](int other) { heard.push_back(-other); });
    event.Raise(2);
  });
  leaver = event.Subscribe([&] { heard.push_back(0); });
  event.Raise(1);
  EXPECT_THAT(heard, ElementsAre(1, 2, -2));
}

TEST_F(ObjectModelTest, ReparentingKeepsTheWorldPoseAndChildrenFollowTheirParent) {
  const Ref<SceneObject> parent = Spawn(R"({"position": [1, 0, 0], "rotation": 90, "scale": 2})");
  const Ref<SceneObject> child = Spawn(R"({"position": [5, 0, 0]})");
  // The child stays 4 along x from the parent; halving that for the scale and undoing the quarter
  // turn gives a local (0, 0, 2). Once the turn is removed below, 2 * 2 along z from x = 1 puts it
  // at (1, 0, 4).
  child->SetParent(parent);
  EXPECT_LT(Distance(child->LocalPosition(), {0, 0, 2}), 1e-5f);
  EXPECT_EQ(child->WorldScale(), Vec3(1));

  const std::uint32_t version = child->TransformVersion();
  parent->SetEuler({0, 0, 0});
  EXPECT_NE(child->TransformVersion(), version);
  EXPECT_LT(Distance(child->Position(), {1, 0, 4}), 1e-5f);
  EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(ObjectModelTest, PhysicsStepsFollowScaledTimeWithBoundedCatchUp) {
  const Ref<Stepper> stepper = Spawn<Stepper>();
  RunFor(1);
  EXPECT_EQ(stepper->steps, 50);
  // At 50 steps a second 30 seconds would owe 1500 steps, but this one frame runs 5.
  world->RunFrame(30);
  EXPECT_EQ(stepper->steps, 55);
  Time::SetScale(0);
  RunFor(1);
  EXPECT_EQ(stepper->steps, 55);
}

TEST_F(ObjectModelTest, ALoadCreatesNotifiesStartsAndOnlyThenIsDone) {
  // Writes the scene's name into the witnesses' journal, which shows its place between their
  // enable and start hooks.
  const Subscription loaded =
      Scenes::OnLoaded.Subscribe([](Scene& scene) { Witness::journal.push_back(scene.Name()); });
  const SceneOperation load = Scenes::Load("yard");
  RunFrames();
  EXPECT_FALSE(load.IsDone());
  EXPECT_GT(load.Progress(), 0);
  RunUntil([&] { return load.IsDone(); });
  EXPECT_THAT(Journal(), ElementsAre("A create", "B create", "A enable", "B enable", "yard",
                                     "A start", "B start", "A update", "B update"));

  // A load that fails is done as well, so code waiting on it does not hang.
  const SceneOperation unknown = Scenes::Load("../project");
  RunUntil([&] { return unknown.IsDone(); });
  EXPECT_THAT(TakeEngineErrors(), ElementsAre(HasSubstr("there is no scenes/../project.json")));
}

TEST_F(ObjectModelTest, UnloadingSparesPersistentObjectsAndKeepsReferencesUntilTheLastHook) {
  Scenes::LoadNow("yard");
  const Ref<Witness> a = FindComponent<Witness>();
  // B's destroy hook comes after A's, yet a must still lead to a usable witness there.
  a->other->reactions["destroy"] = [&] { a->Hear(); };
  const Ref<SceneObject> kept = SceneObject::Create("Kept"), lost = SceneObject::Create("Lost");
  kept->MakePersistent();
  Journal();

  Scenes::UnloadNow("yard");
  EXPECT_THAT(Journal(), ElementsAre("A disable", "B disable", "A destroy", "B destroy", "A hear"));
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost || Scenes::Find("yard"));
  EXPECT_EQ(&Scenes::Active(), &Scenes::Persistent());
}

TEST_F(ObjectModelTest, ANewWorldFindsNothingOfTheLast) {
  // Statics survive RestartWorld and so show what a new world resets: PerRun returns to its 3, and
  // the event loses its subscriber along with the owner.
  static PerRun<int> lives{3};
  static Event<> event;
  const Ref<Witness> a = SpawnPair();
  a->ListenWhileAlive(event, &Witness::Hear);
  *lives = 0;
  Time::SetScale(0);

  RestartWorld();
  EXPECT_THAT(Journal(), ElementsAre("A disable", "B disable", "A destroy", "B destroy"));
  EXPECT_FALSE(a || event.HasSubscribers());
  EXPECT_EQ(*lives, 3);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ObjectModelTest, AnIdleFrameAllocatesNothing) {
  Spawn<Stepper>()->CallEvery(0, 0.1, [] {});
  // These two frames stay out of the count, which covers a second of updates, physics steps and
  // repeated calls.
  RunFrames(2);
  EXPECT_EQ(test::CountAllocations([&] { RunFor(1); }), 0);
}

}  // namespace
}  // namespace engine
