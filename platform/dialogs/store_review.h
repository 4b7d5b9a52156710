#pragma once
// The store's own "rate this app" prompt. Phones show it (or decide not to); desktop and browser have
// none, so the local implementation logs the request and counts it for the game and its tests.
namespace platform {

class StoreReviewService {
 public:
  virtual ~StoreReviewService() = default;
  virtual void RequestReview() = 0;
};

class LoggedStoreReview final : public StoreReviewService {
 public:
  void RequestReview() override;
  int RequestCount() const { return requests_; }

 private:
  int requests_ = 0;
};

}  // namespace platform
