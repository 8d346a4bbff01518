#pragma once
// Put on a button: on its first frame the button's click opens the account page.
#include "engine/core/Component.h"

class AccountButton : public eng::Component {
 public:
  void start() override;
};
