/*
 * Keeps subscribers in a list that stays put while callbacks run. During a raise, removals only
 * clear a live flag and additions wait in a second list; when the outermost raise ends, Compact
 * applies both.
 */
#include "game/battlefield/die_event.h"

#include <algorithm>

namespace game {

DieEvent::Token DieEvent::Subscribe(Callback callback) {
  const Token token = ++lastToken_;
  // Appending during a raise could move the callback being run.
  (raising_ > 0 ? joining_ : entries_).push_back({token, std::move(callback), true});
  return token;
}

engine::Subscription DieEvent::Listen(Callback callback) {
  const Token token = Subscribe(std::move(callback));
  return engine::Subscription(
      anchor_, this, [](void* self, uint64_t t) { static_cast<DieEvent*>(self)->Unsubscribe(t); }, token);
}

void DieEvent::Unsubscribe(Token token) {
  for (Entry& e : entries_)
    if (e.token == token) e.live = false;
  // A callback may subscribe and unsubscribe within one raise, so the waiting list is searched
  // too.
  for (Entry& e : joining_)
    if (e.token == token) e.live = false;
  if (raising_ == 0) Compact();
}

void DieEvent::Clear() {
  for (Entry& e : entries_) e.live = false;
  // Raise never walks this list, so it can be emptied at once even during a raise.
  joining_.clear();
  if (raising_ == 0) Compact();
}

void DieEvent::Raise(Killable& dying) {
  ++raising_;
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].live) entries_[i].callback(dying);
  // Raises can nest, and an inner one must not compact the entries an outer loop is indexing.
  if (--raising_ == 0) Compact();
}

size_t DieEvent::Count() const {
  size_t n = 0;
  for (const Entry& e : entries_) n += e.live ? 1 : 0;
  for (const Entry& e : joining_) n += e.live ? 1 : 0;
  return n;
}

void DieEvent::Compact() {
  std::erase_if(entries_, [](const Entry& e) { return !e.live; });
  // Waiting entries go to the end, which preserves subscription order.
  for (Entry& e : joining_)
    if (e.live) entries_.push_back(std::move(e));
  joining_.clear();
}

}  // namespace game
