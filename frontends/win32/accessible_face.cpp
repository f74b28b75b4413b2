/*
 * Answers a screen reader's questions about the calculator window through one COM object, which
 * speaks for itself and, by child number, for the display and the keys. A request reaches
 * answerGetObject, which makes the object on first use and hands it out; the reader then calls its
 * methods, which check the child id, look up the live calculator and translate between child
 * numbers, key codes, face pixels and screen pixels. The announce functions send events that carry
 * the same child numbers. The shared state holds one reference until disconnectAccessibleFace cuts
 * the object off from its window; a reader may keep the object longer.
 */
#include "frontends/win32/accessible_face.h"

#include <new>
#include <string>

#include "frontends/common/key_accessible_names.h"
#include "frontends/common/keyboard_map.h"
#include "frontends/win32/accessibility_library.h"
#include "frontends/win32/face_scale.h"
#include "frontends/win32/main_window.h"
#include "pictures/resource_ids.h"

namespace zantor {
namespace {

// Child ids start at 1 because 0 is CHILDID_SELF, the face itself.
constexpr LONG kDisplayChild = 1;
constexpr LONG kFirstKeyChild = 2;
// Also the highest valid id, as the ids run from 1 without a gap: with forty keys, 1 is the
// display and 2 to 41 are the keys.
constexpr LONG kChildCount = 1 + kKeyCount;
// The keys' children follow the reading order.
KeyCode keyOfChild(LONG child) {
    // Takes only ids for which isKeyChild holds; the display or the face itself would give a
    // negative place.
    return keyInReadingOrder(static_cast<int>(child - kFirstKeyChild));
}
// The inverse of keyOfChild: the key at reading place 0 is child 2, the one at place 39 is child
// 41.
LONG childOfKey(KeyCode code) {
    return kFirstKeyChild + readingPlaceOfKey(code);
}

bool isKeyChild(LONG child) {
    return child >= kFirstKeyChild && child < kFirstKeyChild + kKeyCount;
}

// The child a VARIANT names, or -1.
LONG childOf(const VARIANT& id) {
    // With forty keys, 0 to 41 pass and 42 is refused, as is a VARIANT of any other type. Callers
    // can then treat an id that is neither 0 nor the display as a key without a further range
    // check.
    if (id.vt != VT_I4 || id.lVal < CHILDID_SELF || id.lVal > kChildCount) return -1;
    return id.lVal;
}

// Writes any VT_I4 answer, so the role and state methods use it for their constants and flags too.
void setChild(VARIANT* out, LONG child) {
    out->vt = VT_I4;
    out->lVal = child;
}

// Leaves `out` untouched when the text is empty, so callers set it to null beforehand; S_FALSE
// then tells the reader there is no text. On success the string belongs to the caller.
HRESULT giveText(BSTR* out, const std::string& text) {
    if (text.empty()) return S_FALSE;
    *out = newBstr(text);
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// The object can outlive its window, because readers hold references of their own. Methods that
// need the window or the calculator therefore test for its loss first and return
// CO_E_OBJNOTCONNECTED.
class AccessibleFace final : public IAccessible {
  public:
    explicit AccessibleFace(HWND window) : window_(window) {}
    AccessibleFace(const AccessibleFace&) = delete;
    AccessibleFace& operator=(const AccessibleFace&) = delete;

    void disconnect() { window_ = nullptr; }

    // --- IUnknown ---
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        if (IsEqualIID(iid, kIidUnknown) || IsEqualIID(iid, kIidDispatch) ||
            IsEqualIID(iid, kIidAccessible)) {
            *object = static_cast<IAccessible*>(this);
            // The pointer handed out carries its own reference, which the caller must release.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        // No member may be touched after this, hence the count kept in a local for the return
        // value.
        if (left == 0) delete this;
        return left;
    }

    // --- IDispatch: readers call the interface directly ---
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // --- IAccessible ---
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (parent == nullptr) return E_POINTER;
        *parent = nullptr;
        const AccessibilityLibrary* library = accessibilityLibrary();
        if (window_ == nullptr || library == nullptr) return CO_E_OBJNOTCONNECTED;
        // In MSAA the client object's parent is the window object of the same window, which the
        // system's standard implementation supplies.
        return library->createStdAccessibleObject(window_, OBJID_WINDOW, kIidDispatch,
                                                  reinterpret_cast<void**>(parent));
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        if (count == nullptr) return E_POINTER;
        *count = kChildCount;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT id, IDispatch** child) override {
        if (child == nullptr) return E_POINTER;
        *child = nullptr;
        // The children are simple elements, answered by this object with their ids.
        return childOf(id) > CHILDID_SELF ? S_FALSE : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT id, BSTR* name) override {
        if (name == nullptr) return E_POINTER;
        *name = nullptr;
        const LONG child = childOf(id);
        const Calculator* calculator = machine();
        // A bad id is reported as such even when the window is gone.
        if (child < 0) return E_INVALIDARG;
        if (calculator == nullptr) return CO_E_OBJNOTCONNECTED;
        // A non-null calculator implies a non-null window_, so windowTitle can use the handle
        // without a test.
        if (child == CHILDID_SELF) return windowTitle(name);
        if (child == kDisplayChild) return giveText(name, application().core.spokenDisplay());
        return giveText(name, keyAccessibleName(keyOfChild(child)));
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT id, BSTR* value) override {
        if (value == nullptr) return E_POINTER;
        *value = nullptr;
        // The display's text is given as its name, so a valid id has no value to report.
        return childOf(id) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT id, BSTR* description) override {
        if (description == nullptr) return E_POINTER;
        *description = nullptr;
        const LONG child = childOf(id);
        if (child < 0) return E_INVALIDARG;
        if (!isKeyChild(child)) return DISP_E_MEMBERNOTFOUND;
        return giveText(description, keyPcKeysText(keyOfChild(child)));
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT id, VARIANT* role) override {
        if (role == nullptr) return E_POINTER;
        // Emptied before the checks, so a failed call still leaves the reader a valid VARIANT.
        role->vt = VT_EMPTY;
        const LONG child = childOf(id);
        if (child < 0) return E_INVALIDARG;
        setChild(role, child == CHILDID_SELF    ? ROLE_SYSTEM_CLIENT
                       : child == kDisplayChild ? ROLE_SYSTEM_STATICTEXT
                                                : ROLE_SYSTEM_PUSHBUTTON);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT id, VARIANT* state) override {
        if (state == nullptr) return E_POINTER;
        state->vt = VT_EMPTY;
        const LONG child = childOf(id);
        const Calculator* calculator = machine();
        if (child < 0) return E_INVALIDARG;
        if (calculator == nullptr) return CO_E_OBJNOTCONNECTED;
        LONG flags = STATE_SYSTEM_FOCUSABLE;
        // The display never counts as pressed; only keys reach the keyHeld test.
        if (child == kDisplayChild) {
            flags |= STATE_SYSTEM_READONLY;
        } else if (child != CHILDID_SELF && keyHeld(*calculator, keyOfChild(child))) {
            flags |= STATE_SYSTEM_PRESSED;
        }
        if (child != CHILDID_SELF && child == focusedChild()) flags |= STATE_SYSTEM_FOCUSED;
        setChild(state, flags);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT id, BSTR* help) override {
        if (help == nullptr) return E_POINTER;
        *help = nullptr;
        return childOf(id) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) override {
        // Either pointer may be null here, unlike the single results of the other getters.
        if (file != nullptr) *file = nullptr;
        if (topic != nullptr) *topic = 0;
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT id, BSTR* shortcut) override {
        if (shortcut == nullptr) return E_POINTER;
        *shortcut = nullptr;
        // The PC keys are in the description: a key has several, one per label.
        return childOf(id) < 0 ? E_INVALIDARG : DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        if (focus == nullptr) return E_POINTER;
        focus->vt = VT_EMPTY;
        const LONG child = focusedChild();
        if (child < 0) return S_FALSE;
        setChild(focus, child);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        if (selection == nullptr) return E_POINTER;
        selection->vt = VT_EMPTY;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT id, BSTR* action) override {
        if (action == nullptr) return E_POINTER;
        *action = nullptr;
        const LONG child = childOf(id);
        if (child < 0) return E_INVALIDARG;
        if (!isKeyChild(child)) return DISP_E_MEMBERNOTFOUND;
        return giveText(action, "Press");
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT id) override {
        const LONG child = childOf(id);
        if (child < 0) return E_INVALIDARG;
        if (window_ == nullptr) return CO_E_OBJNOTCONNECTED;
        // Only focus can be taken, and only for the face or its display: a key id or a request
        // without SELFLAG_TAKEFOCUS is refused.
        if (child > kDisplayChild || (flags & SELFLAG_TAKEFOCUS) == 0) {
            return DISP_E_MEMBERNOTFOUND;
        }
        SetForegroundWindow(window_);
        SetFocus(window_);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT id) override {
        if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) {
            return E_POINTER;
        }
        *left = *top = *width = *height = 0;
        const LONG child = childOf(id);
        const Calculator* calculator = machine();
        if (child < 0) return E_INVALIDARG;
        if (calculator == nullptr) return CO_E_OBJNOTCONNECTED;
        RECT place{};
        if (child == CHILDID_SELF) {
            GetClientRect(window_, &place);
        } else {
            const Rect face = child == kDisplayChild ? displayWindowRect()
                                                     : keyRect(calculator->keys, keyOfChild(child));
            // Layout rectangles are in face pixels and the window shows each as scale × scale
            // device pixels. At scale 2, a key from 10 to 40 across lies at 20 to 80 in the
            // window, 60 wide; with the client origin at screen x 100, its left is reported as
            // 120.
            const int scale = application().scale;
            place =
                RECT{face.left * scale, face.top * scale, face.right * scale, face.bottom * scale};
        }
        POINT origin{0, 0};
        ClientToScreen(window_, &origin);
        *left = origin.x + place.left;
        *top = origin.y + place.top;
        *width = place.right - place.left;
        *height = place.bottom - place.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        if (end == nullptr) return E_POINTER;
        end->vt = VT_EMPTY;
        const LONG from = childOf(start);
        if (from < 0) return E_INVALIDARG;
        // Stays -1 when there is nothing in that direction, which becomes S_FALSE below.
        LONG to = -1;
        switch (direction) {
            case NAVDIR_FIRSTCHILD:
                if (from == CHILDID_SELF) to = kDisplayChild;
                break;
            case NAVDIR_LASTCHILD:
                if (from == CHILDID_SELF) to = kChildCount;
                break;
            case NAVDIR_NEXT:
                // Siblings form one row without wrapping: next from the last key and previous from
                // the display both find nothing, and the face itself has no siblings here.
                if (from != CHILDID_SELF && from < kChildCount) to = from + 1;
                break;
            case NAVDIR_PREVIOUS:
                if (from > kDisplayChild) to = from - 1;
                break;
            default:
                // Spatial directions such as up or left are not offered, only the reading order.
                return DISP_E_MEMBERNOTFOUND;
        }
        if (to < 0) return S_FALSE;
        setChild(end, to);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* found) override {
        if (found == nullptr) return E_POINTER;
        found->vt = VT_EMPTY;
        const Calculator* calculator = machine();
        if (calculator == nullptr) return CO_E_OBJNOTCONNECTED;
        POINT at{x, y};
        ScreenToClient(window_, &at);
        RECT client{};
        GetClientRect(window_, &client);
        // Tested before scaling; the right and bottom edges count as outside.
        if (!PtInRect(&client, at)) return S_FALSE;
        const int scale = application().scale;
        // Undoes the enlargement: at scale 2, window x 7 falls in face pixel 3.
        const int faceX = faceCoordinate(at.x, scale);
        const int faceY = faceCoordinate(at.y, scale);
        // A key wins over the display, and a point on neither belongs to the face itself, so a
        // point inside the client area always gets an answer.
        if (const KeyCode code = keyAtPoint(calculator->keys, faceX, faceY); code >= 0) {
            setChild(found, childOfKey(code));
        } else {
            setChild(found,
                     displayWindowRect().contains(faceX, faceY) ? kDisplayChild : CHILDID_SELF);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT id) override {
        const LONG child = childOf(id);
        if (child < 0) return E_INVALIDARG;
        // SendMessageW needs a live window; it returns only once the window has handled the
        // command, so the press is done when the reader gets S_OK.
        if (window_ == nullptr) return CO_E_OBJNOTCONNECTED;
        if (!isKeyChild(child)) return DISP_E_MEMBERNOTFOUND;
        // The key's command, as its accelerator sends it: pressed, released and painted.
        SendMessageW(window_, WM_COMMAND, MAKEWPARAM(IDM_KEY_FIRST + keyOfChild(child), 0), 0);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

  private:
    // Private so that only Release can destroy the object.
    ~AccessibleFace() = default;

    // The machine behind the window, or null once the window is gone.
    const Calculator* machine() const {
        return window_ != nullptr ? application().core.calculator() : nullptr;
    }

    // The child with the keyboard focus (the display or a key), or -1 while the window has
    // none.
    LONG focusedChild() const {
        // GetFocus sees only the calling thread's windows, so focus in another program gives -1.
        if (window_ == nullptr || GetFocus() != window_) return -1;
        const KeyCode code = application().core.focusedKey();
        // A code outside the key range means no key is focused, and the focus is then reported on
        // the display.
        return code >= 0 && code < kKeyCount ? childOfKey(code) : kDisplayChild;
    }

    HRESULT windowTitle(BSTR* out) const {
        const AccessibilityLibrary* library = accessibilityLibrary();
        const int length = GetWindowTextLengthW(window_);
        // No library or an empty title gives S_FALSE, with `out` left as the caller set it.
        if (library == nullptr || length <= 0) return S_FALSE;
        *out = library->sysAllocStringLen(nullptr, static_cast<UINT>(length));
        if (*out == nullptr) return E_OUTOFMEMORY;
        // The allocation has room for a terminator beyond `length`, which is why one more
        // character may be written.
        GetWindowTextW(window_, *out, length + 1);
        return S_OK;
    }

    // The key held under the pointer, or a shift key whose shift is on.
    static bool keyHeld(const Calculator& calculator, KeyCode code) {
        // A shift that is on shows its key as pressed even with no key held down, so this comes
        // before the keyDown test.
        if (code == key::kOrange && calculator.shift == ShiftState::kOrange) return true;
        if (code == key::kPurple && calculator.shift == ShiftState::kPurple) return true;
        if (!calculator.keyDown) return false;
        // The calculator records the held key as a rectangle, not a code, so the key is recognised
        // by its layout rectangle matching on all four sides.
        const Rect rect = keyRect(calculator.keys, code);
        const Rect& held = calculator.pressedKeyRect;
        return rect.left == held.left && rect.top == held.top && rect.right == held.right &&
               rect.bottom == held.bottom;
    }

    // Starts at 1 for the creator's reference, which State keeps and disconnectAccessibleFace
    // gives back.
    ULONG references_ = 1;
    HWND window_;
};

struct State {
    AccessibleFace* face = nullptr;  // one reference held here until the window goes
};

State& state() {
    static State s;
    return s;
}

}  // namespace

bool answerGetObject(HWND window, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Compared as 32 bits because OBJID_CLIENT is negative: in a 64-bit LPARAM its upper half may
    // or may not carry the sign.
    if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) return false;
    const AccessibilityLibrary* library = accessibilityLibrary();
    if (library == nullptr) return false;
    State& s = state();
    // Later requests share the first object, which stays bound to the window it was made for.
    if (s.face == nullptr) {
        s.face = new (std::nothrow) AccessibleFace(window);
        if (s.face == nullptr) return false;
    }
    // The result is an opaque positive value to return from the window procedure, or a failure
    // HRESULT, which makes this return false. The reader's use is counted separately from the
    // reference kept in State.
    result = library->lresultFromObject(kIidAccessible, wParam, s.face);
    return SUCCEEDED(result);
}

void announceDisplay(HWND window) {
    // Until a reader has asked, nobody listens.
    if (state().face == nullptr || window == nullptr) return;
    // The display's text is its accessible name, so a name change is what makes a reader fetch it
    // again.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, kDisplayChild);
}

void announceFocus(HWND window) {
    const KeyCode code = application().core.focusedKey();
    // Sent even before a reader has asked for the object, unlike the display's event. The choice
    // of child matches focusedChild, so the event and get_accFocus agree.
    NotifyWinEvent(EVENT_OBJECT_FOCUS, window, OBJID_CLIENT,
                   code >= 0 && code < kKeyCount ? childOfKey(code) : kDisplayChild);
}

void disconnectAccessibleFace() {
    State& s = state();
    if (s.face == nullptr) return;
    // Must come before Release, which may delete the object; if a reader still holds it, its calls
    // now find no window. Clearing the pointer afterwards makes a second call do nothing.
    s.face->disconnect();
    s.face->Release();
    s.face = nullptr;
}

}  // namespace zantor
