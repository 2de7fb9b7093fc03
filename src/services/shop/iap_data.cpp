/*
 * Loads the shop's product designs and turns them into the definitions the store is started with.
 * The list is held by one shared service, so IAPController's catalogue and the shop screens read
 * the same assets.
 */
#include "services/shop/iap_data.h"

#include "engine/content/load.h"
#include "engine/content/schema.h"
#include "services/shop/iap_controller.h"

namespace game {
namespace {

struct Designs {
  std::vector<Ref<IAPData>> all = engine::LoadAssets<IAPData>("store");
};

}  // namespace

void IAPData::Describe(Schema<IAPData>& schema) {
  schema.Required("product", &IAPData::product);
  schema.Field("icon", &IAPData::icon);
  schema.Required("title", &IAPData::title);
  schema.Required("kind", &IAPData::kind);
  schema.Required("storeDescription", &IAPData::storeDescription);
  schema.Required("price", &IAPData::price);
}

const std::vector<Ref<IAPData>>& IAPData::All() { return engine::Service<Designs>().all; }

// Returns the first design with this product, or an empty reference if there is none, so callers
// must check it.
Ref<IAPData> IAPData::Of(IAPProduct product) {
  for (const Ref<IAPData>& data : All()) {
    if (data->product == product) return data;
  }
  return {};
}

// Derived from the product and not stored, so it always agrees with IAPController::ProductId.
std::string IAPData::Id() const { return IAPController::ProductId(product); }

platform::ProductDefinition IAPData::Definition() const {
  return {.id = Id(),
          .kind = kind,
          .listing = {.title = title, .description = storeDescription, .price = price}};
}

}  // namespace game
