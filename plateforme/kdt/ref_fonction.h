// RefFonction<R(A...)>: a reference to a callable, two words wide (what to
// call and a trampoline that calls it), for a parameter that is only called
// during the call that receives it: nothing is copied or allocated, and the
// callable's body is inlined into the trampoline, one indirect call per call.
// It does not own the callable: the callable must outlive every call through
// the reference (a temporary passed as the argument lives until the callee
// returns). Empty when made from nullptr, a null function pointer or an empty
// std::function (operator bool says so; calling an empty one is undefined).
// A value type: any thread may use its own copies, as the callable allows.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace kdt {

namespace detail {
template <class T>
inline constexpr bool kEstStdFunction = false;
template <class S>
inline constexpr bool kEstStdFunction<std::function<S>> = true;
}  // namespace detail

template <class Signature>
class RefFonction;

template <class R, class... A>
class RefFonction<R(A...)> {
 public:
  RefFonction() = default;
  RefFonction(std::nullptr_t) {}  // NOLINT: implicit as for std::function
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, RefFonction> && std::is_invocable_r_v<R, F&, A...>)
  RefFonction(F&& f) {  // NOLINT: implicit on purpose
    using D = std::remove_reference_t<F>;
    if constexpr (std::is_pointer_v<D> && std::is_function_v<std::remove_pointer_t<D>>) {
      if (!f) return;
      cible_.fonction = reinterpret_cast<void (*)()>(f);
      appelle_ = [](Cible c, A... a) -> R { return reinterpret_cast<D>(c.fonction)(std::forward<A>(a)...); };
    } else if constexpr (std::is_function_v<D>) {
      cible_.fonction = reinterpret_cast<void (*)()>(&f);
      appelle_ = [](Cible c, A... a) -> R { return reinterpret_cast<D*>(c.fonction)(std::forward<A>(a)...); };
    } else {
      if constexpr (detail::kEstStdFunction<std::remove_cv_t<D>>)
        if (!f) return;
      cible_.objet = const_cast<void*>(static_cast<const void*>(std::addressof(f)));
      appelle_ = [](Cible c, A... a) -> R { return (*static_cast<D*>(c.objet))(std::forward<A>(a)...); };
    }
  }

  R operator()(A... a) const { return appelle_(cible_, std::forward<A>(a)...); }
  explicit operator bool() const { return appelle_ != nullptr; }

 private:
  union Cible {
    void* objet;
    void (*fonction)();
  };
  Cible cible_{nullptr};
  R (*appelle_)(Cible, A...) = nullptr;
};

}  // namespace kdt
