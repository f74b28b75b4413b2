// The key map. Each row is one key; its three columns are the jobs of its white, orange and
// purple labels. A job is a short list of bindings, tried in order: a binding names the
// prefixes it applies under, the handler, and how the key ends. To find what a key does,
// find its row.
#include "engine/key_map.h"

#include "engine/business_keys.h"
#include "engine/calculator.h"
#include "engine/cash_flow_keys.h"
#include "engine/core_keys.h"
#include "engine/rate_conversion_keys.h"
#include "engine/stat_keys.h"
#include "engine/tvm_keys.h"

namespace zantor {
namespace {

constexpr KeyEnd kClose = KeyEnd::kClosingStep;
constexpr KeyEnd kKeep = KeyEnd::kNoClosingStep;
constexpr KeyEnd kItself = KeyEnd::kHandlerDecides;

constexpr PrefixSet kSto = prefixSet(PrefixMode::kSto);
constexpr PrefixSet kDisp = prefixSet(PrefixMode::kDisp);
constexpr PrefixSet kNoneOrRcl = prefixSet(PrefixMode::kNone) | prefixSet(PrefixMode::kRcl);

// --- Handlers made from a shared one ---

void nothing(Calculator&) {}

template <int Digit>
void digit(Calculator& calc) {
    core::pressDigit(calc, Digit);
}

template <int Digit>
void registerDigit(Calculator& calc) {
    cash_flow::pressRegisterDigit(calc, Digit);
}

template <PendingOp Op>
void chain(Calculator& calc) {
    core::pressOperator(calc, Op);
}

template <PendingOp Op>
void storageOperator(Calculator& calc) {
    core::pressStorageOperator(calc, Op);
}

bool amortStepShows(const Calculator& calc) {
    return calc.display->amortStep > 0;
}

// --- Jobs ---

// A job of one handler under every prefix.
template <KeyHandler Handler, KeyEnd End = kClose>
constexpr std::array<KeyBinding, 1> only{{{kAnyPrefix, Handler, End}}};

constexpr auto kNothing = only<nothing>;

// The digit keys: under STO CFj and RCL CFj a digit of the register number, otherwise digit
// entry, or the register or the decimals that STO, RCL or DISP wait for.
template <int Digit>
constexpr std::array<KeyBinding, 2> digitKey{{
    {kCashFlowPrefixes, registerDigit<Digit>, kKeep},
    {kAnyPrefix, digit<Digit>, kClose},
}};

// Under STO CFj and RCL CFj the point starts CF10 to CF14, and + and - step to the next and
// previous register, whatever the shift; otherwise the key does its usual job.
template <KeyHandler CashFlowJob, KeyHandler Handler>
constexpr std::array<KeyBinding, 2> cashFlowOr{{
    {kCashFlowPrefixes, CashFlowJob, kKeep},
    {kAnyPrefix, Handler, kClose},
}};
template <KeyHandler Handler>
constexpr auto registerPointOr = cashFlowOr<cash_flow::pressRegisterPoint, Handler>;
template <KeyHandler Handler>
constexpr auto nextRegisterOr = cashFlowOr<cash_flow::pressNextRegister, Handler>;
template <KeyHandler Handler>
constexpr auto previousRegisterOr = cashFlowOr<cash_flow::pressPreviousRegister, Handler>;

// × and ÷: under STO the storage operator, otherwise the chain.
template <PendingOp Op>
constexpr std::array<KeyBinding, 2> operatorKey{{
    {kSto, storageOperator<Op>, kClose},
    {kAnyPrefix, chain<Op>, kClose},
}};
// + and -: the same, but under STO CFj and RCL CFj they step the register.
template <PendingOp Op, KeyHandler Step>
constexpr std::array<KeyBinding, 3> operatorOrStep{{
    {kCashFlowPrefixes, Step, kKeep},
    {kSto, storageOperator<Op>, kClose},
    {kAnyPrefix, chain<Op>, kClose},
}};
constexpr auto kAddKey = operatorOrStep<PendingOp::kAdd, cash_flow::pressNextRegister>;
constexpr auto kSubtractKey =
    operatorOrStep<PendingOp::kSubtract, cash_flow::pressPreviousRegister>;

// =: while DISP waits it shows the significant digits, under any shift. Without shift it
// steps through the AMORT results while they show.
constexpr std::array<KeyBinding, 3> kEqualsJob{{
    {kDisp, core::pressDispEquals, kClose},
    {kAnyPrefix, tvm::pressAmortNext, kKeep, amortStepShows},
    {kAnyPrefix, core::pressEquals, kClose},
}};
template <KeyHandler Handler>
constexpr std::array<KeyBinding, 2> underDispEquals{{
    {kDisp, core::pressDispEquals, kClose},
    {kAnyPrefix, Handler, kClose},
}};

// The sums are recalled with no prefix or under RCL; under another prefix the key does
// nothing.
template <KeyHandler Handler>
constexpr std::array<KeyBinding, 2> sum{{
    {kNoneOrRcl, Handler, kClose},
    {kAnyPrefix, nothing, kClose},
}};

using namespace key;

// clang-format off
constexpr KeyMapRow kRows[kKeyCount] = {
    // Key          no shift                               orange                                  purple
    {kON,           kNothing,                              only<core::pressOFF>,                   kNothing},
    {k0,            digitKey<0>,                           digitKey<0>,                            digitKey<0>},
    {kPoint,        registerPointOr<core::pressPoint>,     registerPointOr<core::pressMarks>,      registerPointOr<core::pressPoint>},
    {kEquals,       kEqualsJob,                            underDispEquals<core::pressDISP>,       underDispEquals<nothing>},
    {kAdd,          kAddKey,                               nextRegisterOr<core::pressSquare>,      nextRegisterOr<nothing>},
    {kC,            only<core::pressC, kItself>,           only<core::pressCALL>,                  only<core::pressC, kItself>},
    {k1,            digitKey<1>,                           only<core::pressExp>,                   digitKey<1>},
    {k2,            digitKey<2>,                           only<core::pressLN>,                    digitKey<2>},
    {k3,            digitKey<3>,                           only<core::pressFactorial, kItself>,    digitKey<3>},
    {kSubtract,     kSubtractKey,                          previousRegisterOr<core::pressSquareRoot>, previousRegisterOr<nothing>},
    {kOrange,       only<core::pressOrangeShift, kKeep>,   only<core::pressOrangeShift, kKeep>,    only<core::pressOrangeShift, kKeep>},
    {k4,            digitKey<4>,                           only<stat::pressXHatR>,                 sum<stat::pressStatN>},
    {k5,            digitKey<5>,                           only<stat::pressYHatM>,                 sum<stat::pressSumX>},
    {k6,            digitKey<6>,                           only<stat::pressXBarW>,                 sum<stat::pressSumY>},
    {kMultiply,     operatorKey<PendingOp::kMultiply>,     only<chain<PendingOp::kPower>>,         kNothing},
    {kPurple,       only<core::pressPurpleShift, kKeep>,   only<core::pressPurpleShift, kKeep>,    only<core::pressPurpleShift, kKeep>},
    {k7,            digitKey<7>,                           only<stat::pressXBarYBar>,              sum<stat::pressSumX2>},
    {k8,            digitKey<8>,                           only<stat::pressSxSy>,                  sum<stat::pressSumY2>},
    {k9,            digitKey<9>,                           only<stat::pressSigmaXSigmaY>,          sum<stat::pressSumXY>},
    {kDivide,       operatorKey<PendingOp::kDivide>,       only<core::pressReciprocal>,            kNothing},
    {kChangeSign,   only<core::pressChangeSign>,           only<core::pressE>,                     only<core::pressChangeSign>},
    {kRCL,          only<core::pressRCL>,                  only<core::pressSTO>,                   only<core::pressRCL>},
    {kToM,          only<core::pressToM>,                  only<stat::pressCLSigma>,               only<core::pressToM>},
    {kRM,           only<core::pressRM>,                   only<core::pressOpenParen>,             only<core::pressRM>},
    {kMPlus,        only<core::pressMPlus>,                only<core::pressCloseParen>,            only<core::pressMPlus>},
    {kK,            only<core::pressK>,                    only<core::pressSWAP>,                  kNothing},
    {kPercent,      only<core::pressPercent>,              only<core::pressPercentChange>,         kNothing},
    {kCFj,          only<cash_flow::pressCFj, kKeep>,      only<cash_flow::pressNj, kItself>,      only<cash_flow::pressCFj, kKeep>},
    {kSigmaPlus,    only<stat::pressSigmaPlus>,            only<stat::pressSigmaMinus>,            only<stat::pressSigmaPlus>},
    {kBackspace,    only<core::pressBackspace>,            only<core::pressRND>,                   only<core::pressBackspace>},
    {kINPUT,        only<core::pressINPUT>,                only<core::pressINPUT>,                 only<core::pressINPUT>},
    {kMU,           only<business::pressMU>,               only<business::pressMU>,                only<business::pressMU>},
    {kCST,          only<business::pressCST>,              only<cash_flow::pressIRRYR>,            only<business::pressCST>},
    {kPRC,          only<business::pressPRC>,              only<cash_flow::pressNPV>,              only<business::pressPRC>},
    {kMAR,          only<business::pressMAR>,              only<tvm::pressBEGEND>,                 only<business::pressMAR>},
    {kN,            only<tvm::pressN>,                     only<tvm::pressXPYR>,                   only<tvm::pressN>},
    {kIYR,          only<tvm::pressIYR>,                   only<rates::pressNOM>,                  only<tvm::pressIYR>},
    {kPV,           only<tvm::pressPV>,                    only<rates::pressEFF>,                  only<tvm::pressPV>},
    {kPMT,          only<tvm::pressPMT>,                   only<tvm::pressPYR>,                    only<tvm::pressPMT>},
    {kFV,           only<tvm::pressFV>,                    only<tvm::pressAMORT, kKeep>,           kNothing},
};
// clang-format on

// Every row is its own key's, and every job ends with a binding under every prefix.
constexpr bool wellFormed() {
    for (KeyCode code = 0; code < kKeyCount; ++code) {
        const KeyMapRow& row = kRows[code];
        if (row.key != code) return false;
        for (const KeyJob& job : {row.plain, row.orange, row.purple}) {
            if (job.empty() || job.back().prefixes != kAnyPrefix || job.back().when != nullptr) {
                return false;
            }
            // (A handler's address is no constant under the sanitizers, so only the prefixes
            // are checked here.)
            for (const KeyBinding& binding : job) {
                if (binding.prefixes == 0) return false;
            }
        }
    }
    return true;
}
static_assert(wellFormed());

const KeyJob& jobOf(const KeyMapRow& row, ShiftState shift) {
    switch (shift) {
        case ShiftState::kOrange:
            return row.orange;
        case ShiftState::kPurple:
            return row.purple;
        case ShiftState::kNone:
            break;
    }
    return row.plain;
}

}  // namespace

std::span<const KeyMapRow, kKeyCount> keyMap() {
    return kRows;
}

const KeyBinding& findKeyBinding(const Calculator& calc, KeyCode code) {
    const KeyJob& job = jobOf(kRows[code], calc.shift);
    const PrefixSet prefix = prefixSet(calc.prefixMode);
    for (const KeyBinding& binding : job) {
        if ((binding.prefixes & prefix) == 0) continue;
        if (binding.when != nullptr && !binding.when(calc)) continue;
        return binding;
    }
    return job.back();
}

}  // namespace zantor
