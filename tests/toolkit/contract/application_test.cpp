// The application's services: the central error report, one box at a time in the order of the
// reports, and the request to open a web address.
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/contract/contract_form.h"

namespace contract {

namespace {

using ApplicationTest = ContractTest;

ErrorBox Box(const std::string& message) { return {Title, message}; }

TEST_F(ApplicationTest, ErrorBoxesShowOneAtATimeInTheOrderOfTheReports) {
  std::vector<ErrorBox> shownInTheHandler;
  onLinkClick = [this, &shownInTheHandler] {
    application.HandleException(std::runtime_error("Opération en virgule flottante incorrecte"));
    application.HandleException(std::runtime_error("Débordement en virgule flottante"));
    shownInTheHandler = user.ShownErrorBoxes();
  };
  // A report raised while a box shows waits behind those raised before it.
  const auto seen = user.CloseErrorBoxes(
      [this] { user.Click(Label("Link")); },
      [this] { application.HandleException(std::logic_error("Troisième rapport")); });

  const std::vector<std::vector<ErrorBox>> expected{
      {Box("Opération en virgule flottante incorrecte.")},
      {Box("Débordement en virgule flottante.")},
      {Box("Troisième rapport.")},
  };
  EXPECT_EQ(shownInTheHandler, std::vector<ErrorBox>{}) << "shown once the event has finished";
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(user.ShownErrorBoxes(), std::vector<ErrorBox>{});
}

struct Address {
  const char* name;
  const char* url;
};

class OpenAddressTest : public ApplicationTest, public ::testing::WithParamInterface<Address> {};

TEST_P(OpenAddressTest, TheWholeAddressReachesTheSystemUnchanged) {
  application.OpenAddress(GetParam().url);
  EXPECT_EQ(user.TakeOpenedAddresses(), std::vector<std::string>{GetParam().url});
}

const Address Addresses[] = {
    {"Secure", "https://sightmere.example"},
    {"Plain", "http://sightmere.example"},
    {"WithPathQueryAndFragment", "https://sightmere.example/fr/aide?page=2#haut"},
    {"AccentedPath", "https://sightmere.example/été"},
};

INSTANTIATE_TEST_SUITE_P(Addresses, OpenAddressTest, ::testing::ValuesIn(Addresses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace contract
