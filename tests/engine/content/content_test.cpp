/*
 * Checks how JSON files become live objects, assets and event bindings, and how mistakes in them
 * are reported. The fixture registers a component and an asset type that refer to each other and
 * between them use many kinds of field, then adds a template with parameters for the tests to
 * spawn. Tests write files or inline JSON, load them and compare the resulting objects. Faults do
 * not reach the test as exceptions: loading gives null and the messages wait in a list until
 * TakeEngineErrors collects them.
 */
#include "engine/content/bindable_event.h"
#include "engine/content/deferred.h"
#include "engine/content/terms.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Fuel { Petrol, Diesel };

class Pump;

struct Recipe : Asset {
  static void Describe(Schema<Recipe>& schema);

  void OnLoad() override {
    if (price < 0) throw ContentError("the price is negative");
    // Reads the neighbour's price, so the neighbour's fields must be filled by now, even when two
    // recipes point at each other. Without a neighbour it is 0.
    nextPrice = next ? next->price : 0;
  }

  int price = 0;
  Fuel fuel = Fuel::Petrol;
  Ref<Recipe> next;
  Template<Pump> pump;
  // Not in the schema: it is worked out on loading and cannot be written in a file.
  int nextPrice = 0;
};

// A plain record inside a component's field: without "end" it is refused, while "flow" may be left
// out.
struct Hose {
  static void Describe(Schema<Hose>& schema) {
    schema.Required("end", &Hose::end);
    schema.Field("flow", &Hose::flow);
  }

  Ref<SceneObject> end;
  Curve flow;
};

class Pump : public Component {
 public:
  static void Describe(Schema<Pump>& schema) {
    schema.Field("litres", &Pump::litres);
    schema.Field("label", &Pump::label);
    schema.Field("recipe", &Pump::recipe);
    schema.Field("hoses", &Pump::hoses);
    schema.Field("parts", &Pump::parts);
    schema.Field("prices", &Pump::prices);
    schema.Field("onUsed", &Pump::onUsed);
    schema.Field("spare", &Pump::spare);
    schema.Action("Fill", &Pump::Fill);
  }

  // Without an argument in the binding it receives the event's value; with one, the written value.
  void Fill(int more) { litres += more; }

  int litres = 0;
  Term label;
  Ref<Recipe> recipe;
  std::vector<Hose> hoses;
  std::vector<Ref<SceneObject>> parts;
  std::map<Fuel, double> prices;
  BindableEvent<int> onUsed;
  Deferred<Pump> spare;
};

// Stands below Pump because Recipe only has a forward declaration of it.
void Recipe::Describe(Schema<Recipe>& schema) {
  schema.Field("price", &Recipe::price);
  schema.Field("fuel", &Recipe::fuel);
  schema.Field("next", &Recipe::next);
  schema.Field("pump", &Recipe::pump);
}

class ContentTest : public test::WorldTest {
 protected:
  ContentTest() {
    AddTypes<Pump, Recipe>();
    // Lets "pump": 0 set the litres alone, while "pump": {...} still names fields one by one.
    Service<Content>().Types().AddShorthand<Pump>("pump", "litres");
    // The params hold the defaults. Children given by whoever uses the template go under the slot,
    // Shelf, and the roof exists only if its argument is not null.
    AddFile("templates/kiosk", R"({
      "params": {"litres": 5, "onUsed": [], "roof": null}, "slot": "Shelf", "layer": "UI",
      "children": [
        {"name": "Inside", "children": [
          {"name": "Shelf"},
          {"name": "Pump", "pump": {"litres": "$litres", "label": "Test/Hello", "onUsed": "$onUsed"}}]},
        {"name": "${roof}Roof", "if": "$roof"}]})");
  }
};

TEST_F(ContentTest, ATemplateTakesArgumentsChildrenAndOverrides) {
  const Ref<SceneObject> kiosk = Spawn(R"({
    "template": "kiosk", "with": {"litres": 9, "roof": "Flat"}, "children": [{"name": "Can"}],
    "override": {"Pump": {"components": [{"type": "Pump", "prices": {"Diesel": 1.5}}]}}})");
  const auto pumps = kiosk->GetComponentsInChildren<Pump>();
  ASSERT_EQ(pumps.size(), 1u);
  // The override adds prices to the same Pump, and the litres from "with" survive it.
  EXPECT_EQ(pumps[0]->litres, 9);
  EXPECT_EQ(pumps[0]->label.Text(), "Hello");
  EXPECT_EQ(pumps[0]->GetTypeInfo().Inspect(*pumps[0], "prices")->Dump(), R"({"Diesel":1.5})");
  EXPECT_EQ(kiosk->Find("Inside/Shelf/Can")->Layer(), LayerNamed("UI"));
  EXPECT_TRUE(kiosk->Find("FlatRoof"));
  EXPECT_EQ(Spawn(R"({"template": "kiosk"})")->ChildCount(), 1);
}

TEST_F(ContentTest, BindingsStartAtTheirAuthorsObjectAndOutlastUnsubscribeAll) {
  // The paths are written on the kiosk, so ".." means the tank. Counted from the inner Pump it
  // would be Inside, which has no Pump.
  const Ref<Pump> tank = Spawn<Pump>(R"({"pump": 0, "children": [{"template": "kiosk", "with": {
    "onUsed": [["..:Pump", "Fill"], ["..:Pump", "Fill", 100], ["#Shelf", "SetActive", false]]}}]})");
  const Ref<Pump> pump = tank->Object().FindDescendant("Pump")->GetComponent<Pump>();
  int litresSeen = 0;
  const Subscription seen = pump->onUsed.Subscribe([&] { litresSeen = tank->litres; });
  pump->onUsed.Raise(1);
  pump->onUsed.UnsubscribeAll();
  pump->onUsed.Raise(2);
  // 0 + 1 from the event + 100 from the binding. The subscriber saw both, so the bindings ran
  // before it.
  EXPECT_EQ(litresSeen, 101);
  // 101 + 2 + 100: UnsubscribeAll dropped the subscriber, whose 101 stayed as it was, but not the
  // bindings.
  EXPECT_EQ(tank->litres, 203);
  // SetActive turned the shelf off, and the search passes over inactive objects.
  EXPECT_FALSE(tank->Object().FindDescendant("Shelf"));
}

TEST_F(ContentTest, RepeatsLayOutCopiesThatWildcardsAndRecordsReach) {
  const Ref<Pump> pump = Spawn<Pump>(R"({
    "pump": {"parts": "./*", "hoses": [{"end": "#Grid4", "flow": [[0, 0], [2, 10]]}]},
    "children": [
      {"name": "Grid${number}", "position": [0, 1, 0],
       "repeat": {"columns": 2, "rows": 2, "step": [2, 0, 0], "rowStep": [0, 0, 3]}},
      {"name": "Ring", "position": [0, 0, 1], "repeat": {"count": 2, "turn": 90}},
      {"name": "$item", "repeat": {"each": ["Oil", "Air"]}}]})");
  // Four grid cells, two on the ring and two named items, in the order they are written.
  ASSERT_EQ(pump->parts.size(), 8u);
  // The number in a name counts from 1, so Grid4 is at index 3: second column, second row.
  EXPECT_EQ(pump->hoses.at(0).end, pump->parts[3]);
  // Straight between the keys: 10 * 0.5 / 2.
  EXPECT_EQ(pump->hoses[0].flow.Evaluate(0.5f), 2.5f);
  EXPECT_EQ(pump->parts[3]->Position(), Vec3(2, 1, 3));
  // The second ring copy is turned by 90 degrees about the parent, which carries (0, 0, 1) to (1,
  // 0, 0).
  EXPECT_LT(Distance(pump->parts[5]->Position(), kRight), 1e-5f);
  EXPECT_EQ(pump->parts[7]->Name(), "Air");
}

TEST_F(ContentTest, AssetsAreSharedExtendOneAnotherAndMayFormCycles) {
  AddFile("templates/station", R"({"pump": {"recipe": "fuels/super"}})");
  // Keys beside "each" are shared by its entries. There are two cycles here: super and plain name
  // each other, and super's pump is the station that uses super.
  AddFile("assets/fuels", R"({"type": "Recipe", "fuel": "Diesel", "each": {
    "super": {"price": 3, "next": "fuels/plain", "pump": "station"},
    "plain": {"extends": "fuels/super", "price": 2, "next": "fuels/super"}}})");
  const Ref<Recipe> super = LoadTemplate<Pump>("station")->recipe, plain = super->next;
  // The same two objects again, not fresh copies, and in the order of the file.
  EXPECT_THAT(LoadAssets<Recipe>(), ElementsAre(super, plain));
  EXPECT_EQ(plain->Name(), "plain");
  EXPECT_EQ(plain->fuel, Fuel::Diesel);
  EXPECT_EQ(plain->nextPrice, 3);
  // The pump is inherited: plain does not name one itself.
  EXPECT_EQ(plain->pump->recipe, super);
  EXPECT_FALSE(FindAsset<Recipe>("../project"));
  // An object in place of a name makes a recipe on the spot.
  EXPECT_EQ(Spawn<Pump>(R"({"pump": {"recipe": {"price": 4}}})")->recipe->price, 4);
}

TEST_F(ContentTest, ADeferredTemplateIsBuiltOnlyWhenFirstAskedFor) {
  AddFile("templates/spare", R"({"pump": {"litres": "many"}})");
  const Ref<Pump> pump = Spawn<Pump>(R"({"pump": {"spare": "spare"}})");
  // The broken file has not been built yet, so nothing is reported.
  EXPECT_THAT(TakeEngineErrors(), ElementsAre());
  EXPECT_FALSE(pump->spare.Get());
  EXPECT_THAT(TakeEngineErrors(), ElementsAre(HasSubstr("pump.litres: expected a whole number")));

  AddFile("templates/spare", R"({"pump": {"litres": 7}})");
  // The earlier failure does not stick: with the file replaced, the same Deferred yields a pump.
  EXPECT_EQ(pump->spare.Get()->litres, 7);
  EXPECT_EQ(pump->spare.Get(), LoadTemplate<Pump>("spare"));
}

TEST_F(ContentTest, EachFaultIsOneErrorWithItsFileAndPath) {
  AddFile("assets/cheap", R"({"type": "Recipe", "price": -1})");
  AddFile("assets/loop", R"({"extends": "loop"})");
  // Each text becomes templates/bad.json, which is why a child with the template "bad" includes
  // itself. A deferred template still has its name checked on loading, though its content waits.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": )", "templates/bad.json: parse error at line 1"},
      {R"([])", "templates/bad.json: expected an object"},
      {R"({"colour": 1})", "templates/bad.json: colour: an object has no such key"},
      {R"({"position": [1, 2]})", "position: expected one number, or 3"},
      {R"({"layer": "Moon"})", "layer: unknown layer"},
      {R"({"children": [{"components": [{"type": "Pomp"}]}]})",
       "templates/bad.json: children[0].components[0].type: unknown component type"},
      {R"({"pump": {"liters": 1}})", "pump.liters: Pump has no such field"},
      {R"({"pump": {"litres": "many"}})", "pump.litres: expected a whole number, found a text"},
      {R"({"pump": {"label": "No/Such"}})", "pump.label: unknown term"},
      {R"({"pump": {"prices": {"Coal": 1}}})",
       "prices.Coal: \"Coal\" is not one of Petrol, Diesel"},
      {R"({"pump": {"hoses": [{}]}})", "pump.hoses[0]: Hose needs the field \"end\""},
      {R"({"pump": {"parts": ["./Gone"]}})", "pump.parts[0]: no object \"./Gone\""},
      {R"({"pump": {"parts": ["#X"]}, "children": [{"name": "X"}, {"name": "X"}]})", "both"},
      {R"({"pump": {"onUsed": [["^Pump", "Drain"]]}})",
       "onUsed[0][1]: Pump on \"bad\" has no action"},
      {R"({"pump": {"onUsed": [[".", "SetActive"]]}})", "onUsed[0]: SetActive needs an argument"},
      {R"({"pump": {"spare": "none"}})", "pump.spare: unknown template \"none\""},
      {R"({"pump": {"recipe": "none"}})", "pump.recipe: no \"none\" in assets/"},
      {R"({"pump": {"recipe": "cheap"}})", "assets/cheap.json: the price is negative"},
      {R"({"pump": {"recipe": "loop"}})", "assets/loop.json: extends: the asset extends itself"},
      {R"({"children": [{"template": "bad"}]})", "the template \"bad\" includes itself"},
      {R"({"template": "kiosk", "with": {"gallons": 1}})",
       "with.gallons: the template has no such"},
      {R"({"template": "kiosk", "with": {"litres": []}})",
       "templates/bad.json: -> templates/kiosk.json: children[0].children[1].pump.litres: "
       "expected"},
      {R"({"name": "$who"})", "name: unknown parameter \"who\""},
  };
  for (const auto& [json, message] : cases) {
    AddFile("templates/bad", json);
    EXPECT_FALSE(LoadTemplate("bad")) << json;
    // Matches a list of exactly one, so a fault that sets off further messages fails too. Taking
    // the errors also empties the list for the next case.
    EXPECT_THAT(TakeEngineErrors(), ElementsAre(HasSubstr(message)));
  }
}

TEST_F(ContentTest, ATermIsReadInTheCurrentLanguage) {
  AddFile("text/fi/test", R"({"Test/Hello": "Hei"})");
  Service<Terms>().SetLanguage("fi");
  EXPECT_EQ(Term{"Test/Hello"}.Text(), "Hei");
  // An unknown term is shown as its own key, besides being reported.
  EXPECT_EQ(Translate("No/Such"), "No/Such");
  EXPECT_THAT(TakeEngineErrors(), ElementsAre(HasSubstr("No/Such")));
}

}  // namespace
}  // namespace engine
