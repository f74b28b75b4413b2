/* What a screen reader reads of the calculator's window through MSAA, from another process.
 * Run under Wine in the program's prefix, while it runs:
 *   msaa-probe tree          the client object, then one line per child:
 *                            CHILD<TAB>ROLE<TAB>STATE<TAB>X Y W H<TAB>NAME<TAB>DESCRIPTION
 *                            (CHILD 0 is the client object itself), then "focus CHILD"
 *   msaa-probe name CHILD    the child's name
 *   msaa-probe press LABEL   the default action of the key whose name is LABEL, or starts
 *                            with LABEL and a comma or semicolon; prints "pressed CHILD"
 *   msaa-probe hit X Y       the child under the screen point
 *   msaa-probe listen SECS   for SECS seconds, "namechange CHILD NAME" for every name
 *                            change event the window raises, and "focus CHILD NAME" for
 *                            every focus event, as they come
 *   msaa-probe lists TITLE   the items of every list box in the program's window titled
 *                            TITLE, "list N ITEM" a line, as the list holds it
 * Texts are printed in UTF-8. Exit status: 0 done, 1 no window or no object, 2 usage. */
#define COBJMACROS
#include <oleacc.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>
#include <windows.h>

/* The import library's IID_IAccessible is not to be trusted: this is the interface's id. */
static const IID kIidAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

static HWND window;

static void print_text(BSTR text) {
    char bytes[4096];
    int n = 0;
    if (text != NULL) {
        n = WideCharToMultiByte(CP_UTF8, 0, text, (int)SysStringLen(text), bytes, sizeof(bytes) - 1,
                                NULL, NULL);
    }
    if (n < 0) n = 0;
    /* Tabs and line ends inside a text would break the line format. */
    for (int i = 0; i < n; ++i) {
        if (bytes[i] == '\t' || bytes[i] == '\n' || bytes[i] == '\r') bytes[i] = ' ';
    }
    fwrite(bytes, 1, (size_t)n, stdout);
}

static VARIANT child_id(long child) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = child;
    return v;
}

static IAccessible* client_object(void) {
    IAccessible* object = NULL;
    window = FindWindowW(L"PCZantor", L"PC Zantor");
    if (window == NULL) {
        fprintf(stderr, "no calculator window\n");
        return NULL;
    }
    HRESULT hr =
        AccessibleObjectFromWindow(window, (DWORD)OBJID_CLIENT, &kIidAccessible, (void**)&object);
    if (FAILED(hr) || object == NULL) {
        fprintf(stderr, "no accessible object: 0x%08lx\n", (unsigned long)hr);
        return NULL;
    }
    return object;
}

static BSTR name_of(IAccessible* object, long child) {
    BSTR name = NULL;
    if (IAccessible_get_accName(object, child_id(child), &name) != S_OK) return NULL;
    return name;
}

static void print_child(IAccessible* object, long child) {
    VARIANT id = child_id(child), role, state;
    BSTR name = NULL, description = NULL;
    long x = 0, y = 0, w = 0, h = 0;
    VariantInit(&role);
    VariantInit(&state);
    IAccessible_get_accRole(object, id, &role);
    IAccessible_get_accState(object, id, &state);
    IAccessible_accLocation(object, &x, &y, &w, &h, id);
    if (IAccessible_get_accName(object, id, &name) != S_OK) name = NULL;
    if (IAccessible_get_accDescription(object, id, &description) != S_OK) description = NULL;
    printf("%ld\t%ld\t%ld\t%ld %ld %ld %ld\t", child, role.vt == VT_I4 ? role.lVal : -1,
           state.vt == VT_I4 ? state.lVal : -1, x, y, w, h);
    print_text(name);
    putchar('\t');
    print_text(description);
    putchar('\n');
    SysFreeString(name);
    SysFreeString(description);
}

static int tree(IAccessible* object) {
    long count = 0;
    IAccessible_get_accChildCount(object, &count);
    printf("children %ld\n", count);
    for (long child = 0; child <= count; ++child) print_child(object, child);
    VARIANT focus;
    VariantInit(&focus);
    IAccessible_get_accFocus(object, &focus);
    printf("focus %ld\n", focus.vt == VT_I4 ? focus.lVal : -1);
    return 0;
}

/* Whether a name is LABEL, or LABEL followed by a comma or a semicolon and more. */
static int names_label(BSTR name, const wchar_t* label) {
    size_t n = wcslen(label);
    if (name == NULL || wcsncmp(name, label, n) != 0) return 0;
    return name[n] == 0 || name[n] == L',' || name[n] == L';';
}

static int press(IAccessible* object, const char* label) {
    wchar_t wide[256];
    if (MultiByteToWideChar(CP_UTF8, 0, label, -1, wide, 256) == 0) return 2;
    long count = 0;
    IAccessible_get_accChildCount(object, &count);
    for (long child = 1; child <= count; ++child) {
        BSTR name = name_of(object, child);
        int found = names_label(name, wide);
        SysFreeString(name);
        if (!found) continue;
        HRESULT hr = IAccessible_accDoDefaultAction(object, child_id(child));
        if (FAILED(hr)) {
            fprintf(stderr, "the default action failed: 0x%08lx\n", (unsigned long)hr);
            return 1;
        }
        printf("pressed %ld\n", child);
        return 0;
    }
    fprintf(stderr, "no key named %s\n", label);
    return 1;
}

static int hit(IAccessible* object, long x, long y) {
    VARIANT found;
    VariantInit(&found);
    HRESULT hr = IAccessible_accHitTest(object, x, y, &found);
    printf("hit %ld\n", hr == S_OK && found.vt == VT_I4 ? found.lVal : -1);
    return 0;
}

static void CALLBACK heard(HWINEVENTHOOK hook, DWORD event, HWND from, LONG object_id, LONG child,
                           DWORD thread, DWORD time) {
    (void)hook, (void)thread, (void)time;
    if ((event != EVENT_OBJECT_NAMECHANGE && event != EVENT_OBJECT_FOCUS) || from != window) return;
    IAccessible* object = NULL;
    VARIANT id;
    VariantInit(&id);
    if (FAILED(AccessibleObjectFromEvent(from, (DWORD)object_id, (DWORD)child, &object, &id)) ||
        object == NULL) {
        return;
    }
    BSTR name = NULL;
    if (IAccessible_get_accName(object, id, &name) != S_OK) name = NULL;
    printf("%s %ld ", event == EVENT_OBJECT_FOCUS ? "focus" : "namechange", child);
    print_text(name);
    putchar('\n');
    fflush(stdout);
    SysFreeString(name);
    IAccessible_Release(object);
}

static int listen_for(long seconds) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_NAMECHANGE, NULL, heard,
                                         process, 0, WINEVENT_OUTOFCONTEXT);
    if (hook == NULL) {
        fprintf(stderr, "no event hook\n");
        return 1;
    }
    printf("listening\n");
    fflush(stdout);
    const DWORD end = GetTickCount() + (DWORD)(seconds * 1000);
    MSG message;
    while ((LONG)(end - GetTickCount()) > 0) {
        MsgWaitForMultipleObjects(0, NULL, FALSE, 50, QS_ALLINPUT);
        while (PeekMessageW(&message, NULL, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
    return 0;
}

static BOOL CALLBACK print_list(HWND child, LPARAM counter) {
    wchar_t class_name[32];
    if (GetClassNameW(child, class_name, 32) == 0 || _wcsicmp(class_name, L"ListBox") != 0) {
        return TRUE;
    }
    const long list = ++*(long*)counter;
    const LRESULT count = SendMessageW(child, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t item[512];
        const LRESULT length = SendMessageW(child, LB_GETTEXTLEN, (WPARAM)i, 0);
        if (length < 0 || length >= 512) continue;
        SendMessageW(child, LB_GETTEXT, (WPARAM)i, (LPARAM)item);
        BSTR text = SysAllocString(item);
        printf("list %ld ", list);
        print_text(text);
        putchar('\n');
        SysFreeString(text);
    }
    return TRUE;
}

static int print_lists(const char* title) {
    HWND found = FindWindowA("PCZantorTape", title);
    if (found == NULL) return 1;
    long counter = 0;
    EnumChildWindows(found, print_list, (LPARAM)&counter);
    return 0;
}

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    CoInitializeEx(NULL, COINIT_APARTMENTTHREADED);
    IAccessible* object = client_object();
    if (object == NULL) return 1;
    int status = 2;
    if (strcmp(argv[1], "lists") == 0 && argc == 3) return print_lists(argv[2]);
    if (strcmp(argv[1], "tree") == 0) {
        status = tree(object);
    } else if (strcmp(argv[1], "name") == 0 && argc == 3) {
        BSTR name = name_of(object, atol(argv[2]));
        print_text(name);
        putchar('\n');
        SysFreeString(name);
        status = 0;
    } else if (strcmp(argv[1], "press") == 0 && argc == 3) {
        status = press(object, argv[2]);
    } else if (strcmp(argv[1], "hit") == 0 && argc == 4) {
        status = hit(object, atol(argv[2]), atol(argv[3]));
    } else if (strcmp(argv[1], "listen") == 0 && argc == 3) {
        status = listen_for(atol(argv[2]));
    }
    fflush(stdout);
    IAccessible_Release(object);
    CoUninitialize();
    return status;
}
