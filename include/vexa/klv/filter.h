#pragma once

#include "vexa/klv/handler.h"
#include "vexa/klv/relay.h"
#include "vexa/util/export.h"

#include <type_traits>

namespace vexa {

/// A handler that passes events on to a next one.
class VEXA_API KLVFilter : public KLVHandler {
public:
    /// Sets the next handler, which may be null and is not owned.
    virtual void setHandler(KLVHandler* next) = 0;
    /// The next handler. Throws util::assertion_failure when there is none.
    virtual KLVHandler& handler() = 0;
};

/// Passes every event unchanged to handler(): the base of filters that change a few events.
class VEXA_API DullKLVFilter : public KLVRelay<KLVFilter, DullKLVFilter> {
public:
    /// `next` may be null and is not owned.
    explicit DullKLVFilter(KLVHandler* next = nullptr) : next_(next) {}

    void setHandler(KLVHandler* next) override;
    KLVHandler& handler() override;
    void setLocator(const Locator& locator) override;

private:
    friend KLVRelay<KLVFilter, DullKLVFilter>;

    template <typename Event, typename... Arguments>
    auto relay(Event event, Arguments&... arguments) {
        return (handler().*event)(arguments...);
    }

    KLVHandler* next_;
};

/// Passes every event unchanged to the handler that a subclass names at that moment.
class VEXA_API KLVForwarder : public KLVRelay<KLVHandler, KLVForwarder> {
public:
    void setLocator(const Locator& locator) override;

protected:
    /// The handler that receives the next event.
    virtual KLVHandler& target() = 0;

private:
    friend KLVRelay<KLVHandler, KLVForwarder>;

    template <typename Event, typename... Arguments>
    auto relay(Event event, Arguments&... arguments) {
        return (target().*event)(arguments...);
    }
};

/// Runs two actions of a subclass around every event but setLocator().
class VEXA_API ActionKLVFilter : public KLVRelay<DullKLVFilter, ActionKLVFilter> {
public:
    /// `next` may be null and is not owned.
    explicit ActionKLVFilter(KLVHandler* next = nullptr) : KLVRelay<DullKLVFilter, ActionKLVFilter>(next) {}

protected:
    /// Runs before an event is passed on.
    virtual void beforeEvent() = 0;
    /// Runs after the next handler has returned from the event.
    virtual void afterEvent() = 0;

private:
    friend KLVRelay<DullKLVFilter, ActionKLVFilter>;

    template <typename Event, typename... Arguments>
    auto relay(Event event, Arguments&... arguments) {
        beforeEvent();
        if constexpr (std::is_void_v<std::invoke_result_t<Event, KLVHandler&, Arguments&...>>) {
            (handler().*event)(arguments...);
            afterEvent();
        } else {
            const bool wanted = (handler().*event)(arguments...);
            afterEvent();
            return wanted;
        }
    }
};

} // namespace vexa
