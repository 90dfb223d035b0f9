/*
 * Keeps the hand-fed pointer list and the choice of input source. Press, Move and Release update a
 * pointer first and then report it to the primary tracker, which copies it. Consume drops scroll,
 * text and keys but leaves pointers in place.
 */
#include "engine/toolkit/ui_input.h"

#include <algorithm>

#include "engine/base/global.h"

namespace Engine::UiInput {
namespace {

Source*& Chosen() {
    static Source* source = nullptr;
    return source;
}

}  // namespace

// The result points into the vector, so adding or erasing a pointer can invalidate it.
Pointer* ManualSource::Find(int id) {
    const auto found = std::ranges::find(pointers, id, &Pointer::id);
    return found == pointers.end() ? nullptr : &*found;
}

void ManualSource::Press(Vector2 position, int id, bool touch) {
    Pointer* pointer = Find(id);
    if (!pointer) pointer = &pointers.emplace_back(Pointer{id, position, false, touch});
    pointer->position = position;
    pointer->down = true;
    primary.Saw(*pointer);
}

void ManualSource::Move(Vector2 position, int id) {
    Pointer* pointer = Find(id);
    if (!pointer) pointer = &pointers.emplace_back(Pointer{id, position, false, false});
    pointer->position = position;
    primary.Saw(*pointer);
}

void ManualSource::Release(int id) {
    Pointer* pointer = Find(id);
    if (!pointer) return;
    pointer->down = false;
    primary.Lifted(*pointer);
    // Erasing comes last because Lifted still reads the entry.
    if (pointer->touch) std::erase_if(pointers, [id](const Pointer& p) { return p.id == id; });
}

void ManualSource::Consume() {
    scroll = {};
    typed.clear();
    keys.clear();
}

// The source is not owned and must outlive its use here.
void SetSource(Source* source) {
    Chosen() = source;
}

Source& Current() {
    return Chosen() ? *Chosen() : Manual();
}

ManualSource& Manual() {
    return Global<ManualSource>();
}

}  // namespace Engine::UiInput
