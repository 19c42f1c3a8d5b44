/*
 * Passes one event at a time to the program's event_hook, with hook_event itself as the guard
 * against nesting.
 */
#include "shell/hooks.h"

namespace jc {

HookStatus Events::raise(HookEvent event) {
    if (hook_event != HookEvent::idle) return HookStatus::go_on;
    hook_event = event;
    const HookStatus verdict = hooks_.event_hook(event);
    hook_event = HookEvent::idle;
    return verdict;
}

bool Events::raise_page_key(HookStatus& verdict) {
    // Set beforehand, so the page stays unless the hook clears it.
    page_key_refused = true;
    if (const HookStatus answer = raise(HookEvent::page_key); answer != HookStatus::go_on) verdict = answer;
    return !page_key_refused;
}

}  // namespace jc
