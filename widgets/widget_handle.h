#pragma once
// The one way from a window to the object it belongs to, and the one way an
// owner holds a control.
//
// A control's window procedure finds its state with widgetOf<T>(window),
// which gives the object attachWidget put there, or null: before it is
// attached (messages sent while the window is being made), after it is
// detached, and for a window that belongs to an object of another type.
//
// An owner holds each control it makes in an Owned<T>: resetting the handle,
// assigning another to it or letting it go out of scope destroys the control
// (its window and what it made) and frees the object.
//
//   Owned<SkinButton> close =
//       createOwned<SkinButton>(window, SkinButtonOptions{.x = 170, .y = 295, .caption = u"Close", .onClick =
//       onClose});
//   ...
//   close.reset();  // also fine inside the button's own click action
//
// A click action is the last thing a control does, so it may reset the
// handle that holds the control: the handle is null before the control is
// destroyed, and the control touches nothing of itself afterwards.
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/window.h"

namespace widget_handle_detail {
// One tag per object type: its address tells the types apart.
template <typename T>
inline constexpr char kTypeTag = 0;
template <typename T>
const void* typeTag() {
    return &kTypeTag<std::remove_cv_t<T>>;
}
}  // namespace widget_handle_detail

template <typename T>
void attachWidget(Window window, T& object) {
    setWindowObject(window, const_cast<std::remove_cv_t<T>*>(&object), widget_handle_detail::typeTag<T>());
}

template <typename T>
void detachWidget(Window window) {
    if (windowObject(window, widget_handle_detail::typeTag<T>())) setWindowObject(window, nullptr, nullptr);
}

// Destroys a control's window: the member that names it is cleared and the
// window no longer reaches the object before it receives its last messages.
template <typename T>
void destroyWidgetWindow(Window& window) {
    Window w = window;
    window = Window::None;
    detachWidget<T>(w);
    destroyWindow(w);
}

template <typename T>
T* widgetOf(Window window) {
    return static_cast<T*>(windowObject(window, widget_handle_detail::typeTag<T>()));
}

// Destroys the control with its own destroy(T&) and frees the object.
template <typename T>
struct DestroyWidget {
    void operator()(T* widget) const {
        destroy(*widget);
        delete widget;
    }
};

template <typename T>
using Owned = std::unique_ptr<T, DestroyWidget<T>>;

// Makes the object and builds the control with create(object, args...).
template <typename T, typename... Args>
Owned<T> createOwned(Args&&... args) {
    Owned<T> widget(new T);
    create(*widget, std::forward<Args>(args)...);
    return widget;
}
