// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wayland_clipboard.h"

#include <fcntl.h>
#include <unistd.h>
#include <wayland-client.h>
#include <wlr-data-control-unstable-v1-client-protocol.h>

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ui/ui_text.h"

namespace measure::ui {

namespace {

// Marks this program's own copies, as the X11 clipboard's copies are marked,
// so that the change they cause is told from a copy made elsewhere.
constexpr const char* kOwnCopyType = "application/x-dorvat-own-copy";
// The text types asked for, best first; the same offered with our copies.
constexpr const char* kTextTypes[] = {"text/plain;charset=utf-8", "UTF8_STRING", "text/plain", "STRING",
                                      "TEXT"};
// More than any field takes: a larger copy is read this far, the rest dropped.
constexpr std::size_t kMaxRead = 1 << 20;
// A source that never closes its end of the pipe is given up on.
constexpr int kReadTimeoutMs = 5000;

class DataControlClipboard : public Clipboard {
 public:
  DataControlClipboard() = default;
  DataControlClipboard(const DataControlClipboard&) = delete;
  DataControlClipboard& operator=(const DataControlClipboard&) = delete;
  ~DataControlClipboard() override { Close(); }

  // Connects and binds the seat and the manager; false when either is missing.
  bool Open() {
    display_ = wl_display_connect(nullptr);
    if (display_ == nullptr) return false;
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &kRegistryListener, this);
    // Once, at the start: the registry's globals arrive in one round trip.
    if (wl_display_roundtrip(display_) < 0 || seat_ == nullptr || manager_ == nullptr) return false;
    device_ = zwlr_data_control_manager_v1_get_data_device(manager_, seat_);
    zwlr_data_control_device_v1_add_listener(device_, &kDeviceListener, this);
    wl_display_flush(display_);
    notifier_ = std::make_unique<QSocketNotifier>(wl_display_get_fd(display_), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Dispatch(); });
    return true;
  }

  std::string Text() const override { return text_; }
  bool IsOwnCopy() const override { return own_; }
  bool WatchesInBackground() const override { return true; }

  void SetText(const std::string& text) override {
    if (manager_ == nullptr || device_ == nullptr) return;
    if (source_ != nullptr) zwlr_data_control_source_v1_destroy(source_);
    source_ = zwlr_data_control_manager_v1_create_data_source(manager_);
    zwlr_data_control_source_v1_add_listener(source_, &kSourceListener, this);
    for (const char* type : kTextTypes) zwlr_data_control_source_v1_offer(source_, type);
    zwlr_data_control_source_v1_offer(source_, kOwnCopyType);
    zwlr_data_control_device_v1_set_selection(device_, source_);
    written_ = text;
    // As Qt's clipboard does: the new text is there at once.
    text_ = text;
    own_ = true;
    Flush();
  }

 private:
  // --- the connection ------------------------------------------------------
  void Dispatch() {
    if (display_ == nullptr) return;
    if (wl_display_prepare_read(display_) == 0 && wl_display_read_events(display_) < 0) return Lost();
    if (wl_display_dispatch_pending(display_) < 0) return Lost();
    Flush();
  }
  void Flush() {
    if (display_ != nullptr && wl_display_flush(display_) < 0 && errno != EAGAIN) Lost();
  }
  void Lost() {
    std::fprintf(
        stderr, "measure: %s\n",
        ui::UiText("measure", "соединение с композитором Wayland для буфера обмена потеряно").c_str());
    if (notifier_) notifier_->setEnabled(false);
    // The proxies die with the connection; nothing more is sent on it.
    manager_ = nullptr;
    device_ = nullptr;
  }
  void Close() {
    StopReading();
    notifier_.reset();
    if (display_ == nullptr) return;
    if (wl_display_get_error(display_) == 0) {
      for (auto& [offer, types] : offers_) zwlr_data_control_offer_v1_destroy(offer);
      if (source_ != nullptr) zwlr_data_control_source_v1_destroy(source_);
      if (device_ != nullptr) zwlr_data_control_device_v1_destroy(device_);
      if (manager_ != nullptr) zwlr_data_control_manager_v1_destroy(manager_);
      if (seat_ != nullptr) wl_seat_destroy(seat_);
      if (registry_ != nullptr) wl_registry_destroy(registry_);
      wl_display_flush(display_);
    }
    wl_display_disconnect(display_);
    display_ = nullptr;
  }

  // --- the registry --------------------------------------------------------
  static void OnGlobal(void* self, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* me = static_cast<DataControlClipboard*>(self);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && me->seat_ == nullptr) {
      // The first seat: a desktop has one.
      me->seat_ = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0 &&
               me->manager_ == nullptr) {
      me->manager_ = static_cast<zwlr_data_control_manager_v1*>(
          wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, 1));
    }
  }
  static void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
  static constexpr wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

  // --- the selection others set --------------------------------------------
  static void OnDataOffer(void* self, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer) {
    auto* me = static_cast<DataControlClipboard*>(self);
    me->offers_[offer];
    zwlr_data_control_offer_v1_add_listener(offer, &kOfferListener, self);
  }
  static void OnOfferType(void* self, zwlr_data_control_offer_v1* offer, const char* type) {
    auto* me = static_cast<DataControlClipboard*>(self);
    const auto it = me->offers_.find(offer);
    if (it != me->offers_.end() && it->second.size() < 64) it->second.emplace_back(type);
  }
  static void OnSelection(void* self, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer) {
    static_cast<DataControlClipboard*>(self)->Select(offer);
  }
  static void OnFinished(void* self, zwlr_data_control_device_v1* device) {
    auto* me = static_cast<DataControlClipboard*>(self);
    zwlr_data_control_device_v1_destroy(device);
    me->device_ = nullptr;
  }
  static constexpr zwlr_data_control_device_v1_listener kDeviceListener = {OnDataOffer, OnSelection,
                                                                           OnFinished};
  static constexpr zwlr_data_control_offer_v1_listener kOfferListener = {OnOfferType};

  void Select(zwlr_data_control_offer_v1* offer) {
    StopReading();
    // Offers announced but never selected, and the one this replaces, are done with.
    for (auto it = offers_.begin(); it != offers_.end();) {
      if (it->first == offer) {
        ++it;
        continue;
      }
      zwlr_data_control_offer_v1_destroy(it->first);
      it = offers_.erase(it);
    }
    // The selection as it stood when the device was made is only read:
    // Qt's clipboard reports no change at the start either.
    const bool report = !first_;
    first_ = false;
    if (offer == nullptr) return Settle("", false, report);
    const std::vector<std::string>& types = offers_[offer];
    if (std::find(types.begin(), types.end(), kOwnCopyType) != types.end())
      return Settle(written_, true, report);
    const char* wanted = nullptr;
    for (const char* type : kTextTypes) {
      if (wanted == nullptr && std::find(types.begin(), types.end(), type) != types.end()) wanted = type;
    }
    if (wanted == nullptr) return Settle("", false, report);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return Settle("", false, report);
    zwlr_data_control_offer_v1_receive(offer, wanted, fds[1]);
    ::close(fds[1]);
    Flush();
    readFd_ = fds[0];
    incoming_.clear();
    reportRead_ = report;
    reader_ = std::make_unique<QSocketNotifier>(readFd_, QSocketNotifier::Read);
    QObject::connect(reader_.get(), &QSocketNotifier::activated, [this] { ReadSome(); });
    readTimer_ = std::make_unique<QTimer>();
    readTimer_->setSingleShot(true);
    QObject::connect(readTimer_.get(), &QTimer::timeout, [this] {
      StopReading();
      Settle("", false, reportRead_);
    });
    readTimer_->start(kReadTimeoutMs);
  }

  void ReadSome() {
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(readFd_, buffer, sizeof buffer);
      if (n > 0) {
        const std::size_t room = kMaxRead - std::min(kMaxRead, incoming_.size());
        incoming_.append(buffer, std::min(room, static_cast<std::size_t>(n)));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno == EAGAIN) return;  // more to come
      break;                                 // the end, or an error: what came is the text
    }
    std::string text = std::move(incoming_);
    const bool report = reportRead_;
    StopReading();
    Settle(std::move(text), false, report);
  }

  void StopReading() {
    reader_.reset();
    readTimer_.reset();
    if (readFd_ >= 0) ::close(readFd_);
    readFd_ = -1;
    incoming_.clear();
  }

  void Settle(std::string text, bool own, bool report) {
    text_ = std::move(text);
    own_ = own;
    if (report && onChanged) onChanged();
  }

  // --- our own copies ------------------------------------------------------
  static void OnSend(void* self, zwlr_data_control_source_v1*, const char* type, int32_t fd) {
    auto* me = static_cast<DataControlClipboard*>(self);
    const std::string data = std::strcmp(type, kOwnCopyType) == 0 ? std::string("1") : me->written_;
    // A short text fits the pipe at once; the reader must never make us wait.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    std::size_t done = 0;
    while (done < data.size()) {
      const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::close(fd);
  }
  static void OnCancelled(void* self, zwlr_data_control_source_v1* source) {
    auto* me = static_cast<DataControlClipboard*>(self);
    zwlr_data_control_source_v1_destroy(source);
    if (me->source_ == source) me->source_ = nullptr;
  }
  static constexpr zwlr_data_control_source_v1_listener kSourceListener = {OnSend, OnCancelled};

  wl_display* display_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_seat* seat_ = nullptr;
  zwlr_data_control_manager_v1* manager_ = nullptr;
  zwlr_data_control_device_v1* device_ = nullptr;
  zwlr_data_control_source_v1* source_ = nullptr;
  std::unique_ptr<QSocketNotifier> notifier_;
  // Offers with the types announced for each, until one is selected.
  std::map<zwlr_data_control_offer_v1*, std::vector<std::string>> offers_;
  bool first_ = true;

  int readFd_ = -1;
  std::unique_ptr<QSocketNotifier> reader_;
  std::unique_ptr<QTimer> readTimer_;
  std::string incoming_;
  bool reportRead_ = false;

  std::string written_;  // our last copy, served to whoever reads it
  std::string text_;
  bool own_ = false;
};

}  // namespace

std::unique_ptr<Clipboard> MakeDataControlClipboard() {
  auto clipboard = std::make_unique<DataControlClipboard>();
  if (!clipboard->Open()) return nullptr;
  return clipboard;
}

}  // namespace measure::ui
