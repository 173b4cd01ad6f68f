// What the model needs to tell the user. The windows implement it with message boxes; tools and tests collect.
#pragma once
#include <string>
#include <vector>

#include "base/user_text.h"

namespace dorvane {

class TMessages {
 public:
  virtual ~TMessages() = default;
  // An error box with a single Cancel button.
  virtual void ShowError(const TUserText& text) = 0;
  // A plain information box.
  virtual void ShowInfo(const TUserText& text) = 0;
  // A confirmation box with Yes and No; true for Yes.
  virtual bool Confirm(const TUserText& text) = 0;
};

// Keeps every text in order, in English, and answers confirmations with a fixed reply.
class TCollectedMessages final : public TMessages {
 public:
  explicit TCollectedMessages(bool confirmAnswer = false) : confirmAnswer_(confirmAnswer) {}
  void ShowError(const TUserText& text) override { texts.push_back(text.English()); }
  void ShowInfo(const TUserText& text) override { texts.push_back(text.English()); }
  bool Confirm(const TUserText& text) override {
    texts.push_back(text.English());
    return confirmAnswer_;
  }
  std::vector<std::string> texts;

 private:
  bool confirmAnswer_;
};

}  // namespace dorvane
