/*
 * Runs a customer's visit as a state machine that OnUpdate drives through NextMove and Act. WalkTo
 * sets the next state as the walk begins, so a state names what is under way, and its case in Act
 * runs after arrival. Queue spots and desks are reserved before the walk to them starts. The time
 * at the desk is different: Shopping ends only when EndShopping is called from outside.
 */
#include "tycoon/customers/customer.h"

#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "framework/flow/game_controller.h"
#include "platform/crypto/guid.h"
#include "tycoon/customers/checklist.h"
#include "tycoon/customers/emoji_controller.h"
#include "tycoon/customers/queue.h"
#include "tycoon/customers/queue_spot.h"
#include "tycoon/departments/department.h"
#include "tycoon/departments/desk.h"
#include "tycoon/economy/cash_display.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/figure_parameters.h"
#include "tycoon/level/level_settings.h"
#include "tycoon/market/market_failure_manager.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr double kVipPercent = 3;
constexpr float kVipServiceFactor = 2;
constexpr int kHidesEmojiLayer = 26;
constexpr std::string_view kExitName = "WaypointStoreExit";

}  // namespace

void Customer::Describe(Schema<Customer>& schema) {
  schema.Field("actionThreshold", &Customer::actionThreshold);
  schema.Field("commandTimerThreshold", &Customer::commandTimerThreshold);
  schema.Required("models", &Customer::models);
  schema.Required("modelsVIP", &Customer::modelsVIP);
  schema.Required("eventModels", &Customer::eventModels);
  schema.Required("eventModelsVIP", &Customer::eventModelsVIP);
  schema.Readout("state", &Customer::state);
}

void Customer::OnCreate() {
  agent = GetComponent<NavMeshAgent>();
  checklist = GetComponent<Checklist>();
  emojiController = GetComponent<EmojiController>();
}

void Customer::GenerateShoppingList() { checklist->Generate(); }

void Customer::OnStart() {
  id = GameController::instance->currentLevel + '_' + platform::Guid::New().ToText();
  GarageController::instance->AddCustomer(id, Object());
  // The type comes first, since it decides which models are offered.
  SetCustomerType();
  ChooseModel();
}

void Customer::SetCustomerType() {
  const double bonus =
      GarageController::GetPermaBooster(PermaBoosterType::VIPCustomerChance).GetEffect();
  // With no bonus the chance is 3, so the roll must be above 97; a bonus of 1 makes it 6, and the
  // roll must be above 94.
  const double chance = kVipPercent * (1 + bonus);
  type = 100 - chance < Random::Shared().Range(0, 100) ? Type::VIP : Type::Normal;
}

void Customer::ChooseModel() {
  const Ref<CityData> city = LeagueController::Instance->GetCurrentCity();
  // An event city without event models counts as an ordinary one. If it lacks only the VIP ones, a
  // VIP gets a regular VIP model.
  const bool eventCity = city && city->eventCity && !eventModels.empty();
  const auto& vip = eventCity && !eventModelsVIP.empty() ? eventModelsVIP : modelsVIP;
  const auto& choices = type == Type::VIP ? vip : eventCity ? eventModels : models;
  animator = Instantiate(Random::Shared().Pick(choices), Object());
}

void Customer::OnUpdate() {
  animator->SetFloat(figure_parameters::kSpeed, Length(agent->Velocity()));
  commandTimer += Time::Delta();
  NextMove();
}

void Customer::OnCollisionEnter(const engine::Collision& collision) {
  OnTriggerEnter(*collision.collider);
}

void Customer::OnTriggerEnter(Collider& other) {
  if (other.Object().Layer() == kHidesEmojiLayer) emojiController->HideEmoji();
}

void Customer::NextMove() {
  // On the way, no decision is made and no position is recorded. The timer keeps running, so a
  // customer who walked longer than the threshold acts on arrival.
  if (agent->RemainsAtLeast(actionThreshold)) return;
  if (commandTimer > commandTimerThreshold) {
    commandTimer = 0;
    Act();
  }
  // Once gone home the id is no longer registered, so this records nothing.
  GarageController::instance->UpdatePosition(id, Object().Position());
}

void Customer::Act() {
  switch (state) {
    case State::Arrived:
      SearchForDepartment();
      break;
    case State::GoingToDepartment:
      EnterQueue();
      break;
    // Reaching the spot takes a decision of its own, so the first look for a desk comes one
    // threshold later.
    case State::EnteringQueue:
      state = State::Queuing;
      break;
    case State::Queuing:
      EnterDesk();
      break;
    case State::EnteringDesk:
      Shop();
      break;
    case State::Shopping:
      break;
    case State::EndShopping:
      PayAndMoveOn();
      break;
    case State::Exiting:
      GoHome();
      break;
  }
}

void Customer::WalkTo(const SceneObject& place, State next) {
  agent->SetDestination(place.Position());
  state = next;
}

void Customer::SearchForDepartment() {
  while (checklistIndex < checklist->items.size()) {
    // The index moves on before the shop is tried, so one that is closed or has a full line is not
    // tried again.
    const DepartmentType wanted = checklist->items[checklistIndex++];
    targetDepartment = LevelSettings::instance->GetDepartmentWithType(wanted);
    if (!targetDepartment) break;
    if (targetDepartment->IsOpen()) {
      WalkTo(*targetDepartment->storeEntranceWaypoint, State::GoingToDepartment);
      return;
    }
  }
  ExitScene();
}

void Customer::EnterQueue() {
  if (const Ref<QueueSpot> spot = targetDepartment->GetFirstOpenQueueSpot()) {
    TakeSpot(spot, State::EnteringQueue);
    return;
  }
  MarketFailureManager::instance->ReportMarketFailure(MarketFailureType::SlowService);
  emojiController->ShowEmoji(EmojiType::Angry);
  SearchForDepartment();
}

void Customer::TakeSpot(Ref<QueueSpot> spot, State next) {
  // The old spot is given up before queueSpot changes, or it would stay reserved.
  LeaveSpot();
  queueSpot = spot;
  spot->Reserve(this);
  WalkTo(spot->Object(), next);
}

void Customer::LeaveSpot() {
  if (queueSpot) queueSpot->Release();
  queueSpot = nullptr;
}

void Customer::EnterDesk() {
  // Only the front of the line may ask for a desk. Others move to the frontmost free spot before
  // them: from 3, with 0 taken and 1 and 2 free, to 1.
  if (queueSpot->index > 0) {
    const Ref<QueueSpot> ahead = targetDepartment->queue->GetOpenSpotAhead(*queueSpot);
    if (ahead) TakeSpot(ahead, State::Queuing);
    return;
  }
  currentDesk = targetDepartment->GetAvailableDesk();
  // The front spot is kept until there is a desk, and the next decision asks again.
  if (!currentDesk) return;
  LeaveSpot();
  currentDesk->ReserveDesk();
  WalkTo(*currentDesk->GetWaypoint(), State::EnteringDesk);
}

void Customer::Shop() {
  const float factor = type == Type::VIP ? kVipServiceFactor : 1;
  currentDesk->currentCustomer = this;
  currentDesk->StartServing(targetDepartment->GetServiceTime() * factor);
  state = State::Shopping;
}

void Customer::EndShopping() {
  // A call in another state is ignored, so one service is paid for once. Payment waits for the
  // next decision.
  if (state == State::Shopping) state = State::EndShopping;
}

void Customer::PayAndMoveOn() {
  // The sale and the text need the shop and the desk, which the lines below replace or clear.
  const double amount = targetDepartment->Sell(type);
  currentDesk->EndServing();
  UIController::instance->TextFX("<color=#3FFF5E>" + CashLabel(amount),
                                 currentDesk->Object().Position());
  currentDesk = nullptr;
  SearchForDepartment();
  emojiController->ShowEmoji(EmojiType::Happy);
}

void Customer::ExitScene() {
  targetDepartment = nullptr;
  // Set even without a waypoint, so that the customer still goes home, from where it stands.
  state = State::Exiting;
  if (const Ref<SceneObject> exit = FindObject(kExitName)) {
    WalkTo(*exit, State::Exiting);
  } else {
    log::Warning("Exit waypoint not found");
  }
}

void Customer::GoHome() {
  GarageController::instance->RemoveCustomer(id);
  Object().Destroy();
}

}  // namespace game
