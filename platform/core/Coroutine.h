#pragma once
// C++20's coroutine library as `coro`: <coroutine>, or where the standard library is older
// (the browser build's libc++ 13) its earlier form std::experimental, which the compiler takes
// the same way.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace engine::coro
#endif
