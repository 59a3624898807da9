#pragma once
// Variant: the value type of the language the system was specified in.
//
// Kinds kept apart: Empty (never assigned) and Null (no data); Boolean;
// Byte; Integer (16-bit); Long (32-bit); Single; Double; Currency (fixed
// point, four decimals); Date (days since 30/12/1899, time as the fraction);
// String; Object (a shared reference, possibly Nothing).
//
// Conversions follow the language's coercion rules with the Italian regional
// settings: decimal comma, full stop as thousands separator, dates
// "dd/mm/yyyy", Booleans as "Vero"/"Falso". Failures raise vb::Errore:
// 13 type mismatch, 6 overflow, 94 invalid use of Null.
// Whole-number conversions round half to even (2.5 -> 2, 3.5 -> 4).

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QMetaType>

#include <cstdint>
#include <memory>
#include <utility>
#include <variant>

namespace vb {

// Base of anything a Variant can hold by reference (automation objects,
// databases handed to components, ...).
class Object {
public:
    virtual ~Object() = default;
};
using ObjectPtr = std::shared_ptr<Object>;

// The language's VarType codes.
enum class VarType : int {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Boolean = 11,
    Byte = 17,
};

// Currency: the amount times 10,000, as the language stores it.
struct Currency {
    int64_t scaled = 0;
    static Currency fromDouble(double v);  // rounds half to even at the fourth decimal; overflow raises 6
    double toDouble() const { return static_cast<double>(scaled) / 10000.0; }
    friend bool operator==(Currency a, Currency b) { return a.scaled == b.scaled; }
};

class Variant {
public:
    Variant() = default;  // Empty
    Variant(bool v);
    Variant(int v);  // Long
    Variant(long v);  // Long; outside 32 bits raises 6
    Variant(long long v);  // Long; outside 32 bits raises 6
    Variant(double v);
    Variant(Currency v);
    Variant(const QString& v);
    Variant(QString&& v) noexcept : type_(VarType::String), s_(std::move(v)) {}  // takes the text over
    Variant(const char* utf8);
    Variant(const QDate& d);  // Null when the date is invalid
    Variant(const QDateTime& dt);  // Null when invalid
    Variant(ObjectPtr o);
    Variant(std::nullptr_t);  // Nothing (an Object variant with no object)

    static Variant null();
    static Variant empty() { return Variant(); }
    static Variant nothing() { return Variant(nullptr); }
    static Variant integer(long v);  // Integer; outside 16 bits raises 6
    static Variant longValue(long long v);  // Long; outside 32 bits raises 6
    static Variant byte(long v);  // Byte; outside 0..255 raises 6
    static Variant single(double v);
    static Variant date(double oleDate);  // a Date from its serial number
    static Variant date(int year, int month, int day);  // DateSerial without rolling over

    VarType varType() const { return type_; }
    bool isEmpty() const { return type_ == VarType::Empty; }
    bool isNull() const { return type_ == VarType::Null; }
    bool isString() const { return type_ == VarType::String; }
    bool isBoolean() const { return type_ == VarType::Boolean; }
    bool isDate() const { return type_ == VarType::Date; }
    bool isObject() const { return type_ == VarType::Object; }
    bool isNothing() const { return type_ == VarType::Object && !obj_; }
    // Integer, Long, Single, Double, Currency, Byte, Boolean.
    bool isNumberKind() const;

    // CBool: numbers are True when not zero; texts "Vero"/"Falso", "True"/"False"
    // or numeric; Empty is False; Null raises 94; anything else 13.
    bool toBool() const;
    // CInt (16-bit), CLng (32-bit), CByte: round half to even; overflow 6.
    int16_t toInteger() const;
    int32_t toLong() const;
    uint8_t toByte() const;
    // CDbl, CSng, CCur.
    double toDouble() const;
    float toSingle() const;
    Currency toCurrency() const;
    // CDate: a number is a serial date; a text "dd/mm/yyyy" (also with "-" or
    // ".", two-digit years as the language reads them, and an optional time).
    double toDateSerial() const;
    QDate toQDate() const;
    QDateTime toQDateTime() const;
    // CStr: Empty gives "", Null raises 94, Booleans "Vero"/"Falso", numbers
    // with the decimal comma and up to 15 significant digits ("1E+20"), dates
    // "dd/mm/yyyy" with " hh:mm:ss" when a time is set.
    QString toString() const;
    // The text, or "" for Empty and Null: the common "& """ idiom.
    QString toText() const;
    // The object held; Nothing gives nullptr; a non-object raises 13.
    ObjectPtr toObject() const;

    // Typed access to the object held; nullptr when it is not a T.
    template <class T>
    std::shared_ptr<T> as() const {
        return type_ == VarType::Object ? std::dynamic_pointer_cast<T>(obj_) : nullptr;
    }

    // The language's strict identity of kind and value (not its "=" operator;
    // see compareVariant in Funzioni.h for that).
    friend bool operator==(const Variant& a, const Variant& b);
    friend bool operator!=(const Variant& a, const Variant& b) { return !(a == b); }

private:
    VarType type_ = VarType::Empty;
    // Boolean, Integer, Long, Byte in i_; Single, Double, Date in d_; Currency
    // in i_ (scaled); String in s_; Object in obj_.
    int64_t i_ = 0;
    double d_ = 0.0;
    QString s_;
    ObjectPtr obj_;
};

// The name of a kind as the language's TypeName gives it ("Empty", "Null",
// "Integer", "Long", "Single", "Double", "Currency", "Date", "String",
// "Object", "Nothing", "Boolean", "Byte").
QString typeName(const Variant& v);

// A number typed with the Italian settings (blanks around it, a sign, full
// stops as thousands separators, the decimal comma, an exponent E or D, &H and
// &O whole numbers). False when the text is not a number as a whole. This is
// the coercion of CDbl and IsNumeric, not the prefix reading of Val.
bool textToNumber(const QString& text, double* out);

// A date or time typed with the Italian settings, as CDate and IsDate read it
// ("dd/mm/yyyy" also with "-" or ".", "yyyy-mm-dd", an optional time, a time
// alone). False when the text is no date; a number is not a date here.
bool textToDateSerial(const QString& text, double* serial);

// Serial numbers of dates: days since 30/12/1899, time as the fraction.
double dateToSerial(const QDateTime& dt);
double dateToSerial(const QDate& d);
QDateTime serialToDateTime(double serial);

}  // namespace vb

Q_DECLARE_METATYPE(vb::Variant)
