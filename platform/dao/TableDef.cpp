/*
 * Gives table definitions, their fields and their indexes an object form over the database's
 * schema. A table starts as a draft whose field records wait in pending; TableDefs::append turns
 * it into a real table or link. From then on a change to its fields goes to DatabaseCore first,
 * and reload rebuilds the lists from the model. Field setters pass the change to the owner's
 * changeField when there is one, and that picks the draft or the database path. A Field and its
 * core share the FieldInfo record, so a draft edited from one side shows on the other.
 */
#include "platform/dao/Core.h"

#include <algorithm>
#include <cstring>

namespace dao::detail {

namespace {

// An unknown kind is described as Text. The size is taken from the column just for Text and Char:
// a Long column gets fixedSize, 4, whatever c.size says. The zero-length flag is dropped for kinds
// that aren't text.
std::shared_ptr<FieldInfo> infoOf(const ColumnDef& c, int ordinal, const QString& table, const vb::Variant& def) {
    auto f = std::make_shared<FieldInfo>();
    f->name = c.name;
    f->kind = c.kind == Kind::Unknown ? Kind::Text : c.kind;
    f->size = (f->kind == Kind::Text || f->kind == Kind::Char) ? c.size : fixedSize(f->kind);
    f->allowZeroLength = isTextKind(f->kind) && c.allowZeroLength;
    f->required = c.required;
    f->autoIncrement = c.autoIncrement;
    f->defaultSql = c.defaultSql;
    f->defaultValue = def;
    f->ordinal = ordinal;
    f->sourceTable = table;
    f->sourceField = c.name;
    f->updatable = true;
    return f;
}

}  // namespace

namespace {
// The fields of one recordset, made in one allocation: each FieldPtr handed
// out shares the block.
struct FieldBlock {
    // The memory is raw: no Field exists in it until makeFields constructs one in place, hence the
    // separate count in made.
    explicit FieldBlock(size_t n)
        : storage(static_cast<Field*>(::operator new(n * sizeof(Field), std::align_val_t(alignof(Field))))) {}
    ~FieldBlock() {
        // Destroys just the Fields that were constructed. If the constructor of the fourth of ten
        // throws, made is 3 and the other seven places are left alone.
        for (size_t i = 0; i < made; ++i) storage[i].~Field();
        ::operator delete(storage, std::align_val_t(alignof(Field)));
    }
    // A copy would destroy the same Fields and free the same storage a second time.
    FieldBlock(const FieldBlock&) = delete;
    FieldBlock& operator=(const FieldBlock&) = delete;
    Field* storage;
    size_t made = 0;
};
}  // namespace

// Each FieldPtr points at one Field but counts its references on the block, through the aliasing
// constructor of shared_ptr. One FieldPtr kept by a caller therefore keeps the whole block alive,
// even after out is cleared.
void Access::makeFields(std::vector<FieldPtr>& out, const std::vector<std::shared_ptr<FieldInfo>>& infos, FieldOwner* owner) {
    out.clear();
    if (infos.empty()) return;
    auto block = std::make_shared<FieldBlock>(infos.size());
    out.reserve(infos.size());
    for (size_t i = 0; i < infos.size(); ++i) {
        Field* f = new (&block->storage[i]) Field(infos[i], owner, static_cast<int>(i));
        // Counted before push_back, so that the block's destructor already covers this Field if
        // something later throws.
        ++block->made;
        out.push_back(FieldPtr(block, f));
    }
}

IndexPtr Access::index(const IndexDef& def) {
    auto i = std::make_shared<Index>();
    i->name_ = def.name;
    i->primary_ = def.primary;
    i->unique_ = def.unique;
    int n = 0;
    for (const QString& c : def.columns) {
        // The fields of an index carry a name and a position and have no owner, so they describe a
        // column but can't give its value.
        auto f = std::make_shared<FieldInfo>();
        f->name = c;
        f->ordinal = n++;
        i->fields_.items_.push_back(field(f, nullptr, -1));
    }
    return i;
}

// db is a weak reference, so a table definition can outlive its database. A database that is gone
// and one that is closed both end in OggettoNonValido.
std::shared_ptr<DatabaseCore> TableDefCore::database() const {
    auto d = db.lock();
    if (!d || d->closed) raise(jet::OggettoNonValido);
    return d;
}

// Rebuilds fields and indexes while keeping the Field objects that callers may hold. Old and new
// fields are matched by name without regard to case: a match is refilled in place, a new column
// gets a new object, and what is left over is detached. When info comes back null, both lists end
// empty.
void TableDefCore::reload() {
    auto d = database();
    if (const Link* l = d->findLink(name)) {
        connect = l->connect;
        source = l->source;
        attributes = dbAttachedTable;
        info = d->linkTable(*l);
    } else {
        info = d->localTable(name);
        if (info) name = info->model.name;
    }
    auto& items = Access::items(fields);
    Access::setOwner(fields, this);
    std::vector<FieldPtr> next;
    if (info) {
        // The fields of a linked table report the link's local name as their source table, not the
        // name at the far end.
        const QString table = attributes & dbAttachedTable ? name : info->model.name;
        for (int i = 0; i < info->model.columns.size(); ++i) {
            auto fi = infoOf(info->model.columns[i], i, table, info->defaults.value(i));
            FieldPtr f;
            for (auto& old : items)
                if (old->name().compare(fi->name, Qt::CaseInsensitive) == 0) f = old;
            // The contents of the record are overwritten, not the pointer to it, so whoever shares
            // this FieldInfo sees the new description.
            if (f) *Access::info(*f) = *fi;
            else f = Access::field(fi, this, i);
            Access::bind(*f, this, i);
            next.push_back(f);
        }
    }
    // A Field whose column is gone loses its owner. Otherwise it would go on reading and changing
    // whichever column now sits at its old index.
    for (auto& old : items)
        if (std::find(next.begin(), next.end(), old) == next.end()) Access::bind(*old, nullptr, -1);
    items = next;
    auto& idx = Access::items(indexes);
    // Indexes aren't matched as fields are: each reload makes new objects, so a reference taken
    // from Indexes shouldn't be kept across one.
    idx.clear();
    if (info)
        for (const IndexDef& def : info->model.indexes) idx.push_back(Access::index(def));
}

// Lists the columns in the order the fields were appended. Text or Char without a positive size
// gets 255. Other kinds ignore the stored size, so a draft field changed from Text 40 to Long goes
// out with size 4.
TableModel TableDefCore::modelForCreate() const {
    TableModel m;
    m.name = name;
    for (auto& f : pending) {
        ColumnDef c;
        c.name = f->name;
        c.kind = f->kind == Kind::Unknown ? Kind::Text : f->kind;
        c.size = (c.kind == Kind::Text || c.kind == Kind::Char) ? (f->size > 0 ? f->size : 255) : fixedSize(c.kind);
        c.required = f->required;
        c.allowZeroLength = f->allowZeroLength;
        c.autoIncrement = f->autoIncrement;
        c.defaultSql = f->defaultSql;
        m.columns.append(c);
    }
    return m;
}

// index is the field's position in items. While the table is a draft, pending has the same order,
// so one index serves both lists. Once it is appended, the database makes the change and
// everything is read back.
void TableDefCore::changeField(int index, FieldProp prop, const vb::Variant& v) {
    if (!appended) {
        FieldInfo& f = *pending[static_cast<size_t>(index)];
        switch (prop) {
        case FieldProp::Name:
            f.name = v.toText();
            Access::items(fields);  // the look-up by name goes
            break;
        case FieldProp::Type: f.kind = kindOfType(v.toLong()); break;
        case FieldProp::Size: f.size = v.toLong(); break;
        case FieldProp::AllowZeroLength: f.allowZeroLength = v.toBool(); break;
        case FieldProp::Required: f.required = v.toBool(); break;
        case FieldProp::DefaultValue: f.defaultSql = v.toText(); break;
        }
        return;
    }
    // Tested before the database is asked, so the columns of a linked table are left as they are.
    if (attributes & dbAttachedTable) raise(jet::DdlSuCollegata);
    auto d = database();
    d->changeColumn(name, index, prop, v);
    // The record takes the new name before reload, which matches by name. With the old name this
    // Field would be detached and another object made in its place.
    if (prop == FieldProp::Name) Access::info(*Access::items(fields)[static_cast<size_t>(index)])->name = v.toText();
    reload();
}

// Takes in the caller's own Field, not a copy, so later changes through that pointer reach this
// table. Names that differ just in case are duplicates: Codice after CODICE raises CampoDuplicato.
void TableDefCore::appendField(const FieldPtr& field) {
    if (!field) raise(jet::OggettoNonValido);
    auto& items = Access::items(fields);
    for (auto& f : items)
        if (f->name().compare(field->name(), Qt::CaseInsensitive) == 0) raise(jet::CampoDuplicato);
    auto info = Access::info(*field);
    if (!appended) {
        // pending and items grow together; changeField and deleteField count on equal positions in
        // both.
        info->ordinal = static_cast<int>(pending.size());
        info->updatable = true;
        pending.push_back(info);
        Access::setOwner(fields, this);
        Access::bind(*field, this, static_cast<int>(items.size()));
        items.push_back(field);
        return;
    }
    if (attributes & dbAttachedTable) raise(jet::DdlSuCollegata);
    ColumnDef c;
    c.name = info->name;
    c.kind = info->kind == Kind::Unknown ? Kind::Text : info->kind;
    c.size = (c.kind == Kind::Text || c.kind == Kind::Char) ? (info->size > 0 ? info->size : 255) : fixedSize(c.kind);
    c.required = info->required;
    c.allowZeroLength = info->allowZeroLength;
    c.autoIncrement = info->autoIncrement;
    c.defaultSql = info->defaultSql;
    database()->addColumn(name, c, {});
    // Listed before reload, so that the match by name finds the caller's object and binds it to
    // the new column. If addColumn raises, the list hasn't been touched.
    items.push_back(field);
    reload();
}

void TableDefCore::deleteField(const QString& n) {
    auto& items = Access::items(fields);
    auto it = std::find_if(items.begin(), items.end(), [&](const FieldPtr& f) { return f->name().compare(n, Qt::CaseInsensitive) == 0; });
    if (it == items.end()) raise(jet::ElementoNonTrovato);
    if (!appended) {
        size_t at = static_cast<size_t>(it - items.begin());
        // The caller may still hold this Field, so it is cut off from the table before it leaves
        // the list.
        Access::bind(**it, nullptr, -1);
        items.erase(it);
        pending.erase(pending.begin() + static_cast<long>(at));
        // The fields behind the deleted one move down, so positions are given out again: after
        // position 1 of four is deleted, the old 2 and 3 become 1 and 2.
        for (size_t i = 0; i < items.size(); ++i) {
            Access::bind(*items[i], this, static_cast<int>(i));
            pending[i]->ordinal = static_cast<int>(i);
        }
        return;
    }
    if (attributes & dbAttachedTable) raise(jet::DdlSuCollegata);
    // With the column gone, reload finds no match for its Field and detaches it.
    database()->dropColumn(name, n);
    reload();
}

}  // namespace dao::detail

namespace dao {

using namespace detail;

// ---- Field --------------------------------------------------------------

Field::Field(std::shared_ptr<FieldInfo> info, FieldOwner* owner, int index)
    : info_(std::move(info)), owner_(owner), index_(index) {}
Field::~Field() = default;

QString Field::name() const { return info_->name; }
int Field::type() const { return typeCode(info_->kind); }
// The stored size counts for Text and Char alone. A Long field without an owner takes any setSize
// into its record and still answers 4.
long Field::size() const {
    if (info_->kind == Kind::Text || info_->kind == Kind::Char) return info_->size;
    return fixedSize(info_->kind);
}
bool Field::allowZeroLength() const { return isTextKind(info_->kind) && info_->allowZeroLength; }
bool Field::required() const { return info_->required; }
QString Field::defaultValue() const { return info_->defaultSql; }
int Field::ordinalPosition() const { return info_->ordinal; }
QString Field::sourceTable() const { return info_->sourceTable; }
QString Field::sourceField() const { return info_->sourceField; }
// Char alone is reported as fixed length, and the remaining bits come from the record's flags.
int Field::attributes() const {
    int a = info_->kind == Kind::Char ? dbFixedField : dbVariableField;
    if (info_->autoIncrement) a |= dbAutoIncrField;
    if (info_->updatable) a |= dbUpdatableField;
    return a;
}

namespace {
// The common path of the setters. With an owner the change must go through changeField, which
// keeps the draft or the database in step. Without one, as for a field fresh from createField, the
// record is written directly and index isn't used.
void change(FieldOwner* owner, int index, FieldInfo& info, FieldProp prop, const vb::Variant& v) {
    if (owner) {
        owner->changeField(index, prop, v);
        return;
    }
    switch (prop) {
    case FieldProp::Name: info.name = v.toText(); break;
    case FieldProp::Type: info.kind = kindOfType(v.toLong()); break;
    case FieldProp::Size: info.size = v.toLong(); break;
    case FieldProp::AllowZeroLength: info.allowZeroLength = v.toBool(); break;
    case FieldProp::Required: info.required = v.toBool(); break;
    case FieldProp::DefaultValue: info.defaultSql = v.toText(); break;
    }
}
}  // namespace

void Field::setName(const QString& name) { change(owner_, index_, *info_, FieldProp::Name, name); }
void Field::setType(int type) {
    // Refused here, because a code with no kind would be stored as Unknown, which typeCode then
    // reports as text.
    if (kindOfType(type) == Kind::Unknown) raise(jet::ArgomentoNonValido);
    change(owner_, index_, *info_, FieldProp::Type, vb::Variant(type));
}
void Field::setSize(long size) { change(owner_, index_, *info_, FieldProp::Size, vb::Variant(static_cast<long long>(size))); }
void Field::setAllowZeroLength(bool allow) { change(owner_, index_, *info_, FieldProp::AllowZeroLength, vb::Variant(allow)); }
void Field::setRequired(bool required) { change(owner_, index_, *info_, FieldProp::Required, vb::Variant(required)); }
void Field::setDefaultValue(const QString& e) { change(owner_, index_, *info_, FieldProp::DefaultValue, e); }

// A Field holds no data of its own: the owner is asked by index on each call. A field with no
// owner has no row behind it and raises OperazioneNonValida.
vb::Variant Field::value() const {
    if (!owner_) raise(jet::OperazioneNonValida);
    return owner_->fieldValue(index_);
}

void Field::setValue(const vb::Variant& v) {
    if (!owner_) raise(jet::OperazioneNonValida);
    owner_->setFieldValue(index_, v);
}

// ---- Fields, Index, Indexes ---------------------------------------------

int Fields::count() const { return static_cast<int>(items_.size()); }

Field& Fields::operator[](int index) {
    if (index < 0 || index >= count()) raise(jet::ElementoNonTrovato);
    return *items_[static_cast<size_t>(index)];
}

// A hash of the folded name, four UTF-16 units at a time: a block of ASCII
// units is folded in place (A to Z take the bit 0x20), any other block unit
// by unit. The blocks' words are the same either way, so names equal
// without regard to case hash alike.
size_t FieldNames::hash(QStringView name) {
    const char16_t* p = name.utf16();
    const qsizetype n = name.size();
    // The length goes into the seed, so a short last block padded with zeros isn't confused with a
    // name that really ends in zero units.
    quint64 h = 0x9e3779b97f4a7c15ull ^ static_cast<quint64>(n);
    for (qsizetype i = 0; i < n; i += 4) {
        quint64 w = 0;
        const qsizetype k = std::min<qsizetype>(4, n - i);
        std::memcpy(&w, p + i, static_cast<size_t>(k) * sizeof(char16_t));
        // True when all four units are below 0x80. That bound also keeps the sums inside their
        // lanes: 0x7f + 0x3f is 0xbe, with no carry into the next.
        if ((w & 0xff80ff80ff80ff80ull) == 0) {
            const quint64 atLeastA = w + 0x003f003f003f003full;  // lane >= 0x80 from 'A' on
            const quint64 pastZ = w + 0x0025002500250025ull;     // lane >= 0x80 past 'Z'
            // For M, 0x4d, the sums are 0x8c and 0x72: just the first has bit 0x80, which moves
            // down to 0x20 and gives 0x6d, m. For 0x5b, the unit after Z, both sums have the bit,
            // so nothing changes. Padding zeros stay zero.
            w |= ((atLeastA & ~pastZ) & 0x0080008000800080ull) >> 2;
        } else {
            char16_t folded[4] = {0, 0, 0, 0};
            for (qsizetype j = 0; j < k; ++j) {
                const char16_t u = p[i + j];
                // A unit outside ASCII can fold into it: the Kelvin sign, U+212A, becomes k, and
                // its block then gives the same word as the plain letter.
                folded[j] = u < 0x80 ? (u >= 'A' && u <= 'Z' ? u + 32 : u) : static_cast<char16_t>(QChar::toCaseFolded(char32_t(u)));
            }
            std::memcpy(&w, folded, sizeof w);
        }
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    }
    return static_cast<size_t>(h ^ (h >> 29));
}

void FieldNames::build(const std::vector<FieldPtr>& items) {
    // A power of two, so that h & (n - 1) picks a bucket, and at least twice the item count, so
    // that empty buckets remain and each probe ends. 100 fields need 200 and get 256.
    size_t n = 16;
    while (n < items.size() * 2) n *= 2;
    buckets.assign(n, 0);
    hashes.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const size_t h = hash(Access::info(*items[i])->name);
        hashes[i] = h;
        size_t s = h & (n - 1);
        while (buckets[s]) s = (s + 1) & (n - 1);
        // The position is stored plus one, as 0 marks an empty bucket.
        buckets[s] = static_cast<int>(i) + 1;
    }
    built = true;
}

// Must follow build, since the mask comes from the number of buckets.
int FieldNames::find(const std::vector<FieldPtr>& items, const QString& name) const {
    const size_t h = hash(name);
    const size_t mask = buckets.size() - 1;
    for (size_t s = h & mask; buckets[s]; s = (s + 1) & mask) {
        const size_t i = static_cast<size_t>(buckets[s] - 1);
        // The hash is compared first to spare name comparisons, but the name decides. Of two equal
        // names the lower position is met first, because build placed it earlier on the same probe
        // path.
        if (i < items.size() && hashes[i] == h && sameName(Access::info(*items[i])->name, name))
            return static_cast<int>(i);
    }
    return -1;
}

int Fields::indexOf(const QString& name) const {
    // Long lists (a form's table has hundreds of columns) are looked up by hash.
    if (items_.size() >= 8) {
        // Made at the first look-up by name, and built again when built is cleared or the number
        // of items has changed.
        if (!names_) names_ = std::make_shared<FieldNames>();
        if (!names_->built || names_->hashes.size() != items_.size()) names_->build(items_);
        const int i = names_->find(items_, name);
        // A miss here isn't final: the scan below has the last word, so the hash can speed up a
        // look-up but can't hide a field. A name that isn't there costs both.
        if (i >= 0) return i;
    }
    // The names are compared where they are kept, without a copy of each.
    for (size_t i = 0; i < items_.size(); ++i)
        if (sameName(Access::info(*items_[i])->name, name)) return static_cast<int>(i);
    return -1;
}

Field& Fields::operator[](const QString& name) {
    int i = indexOf(name);
    if (i < 0) raise(jet::ElementoNonTrovato);
    return *items_[static_cast<size_t>(i)];
}

void Fields::append(const FieldPtr& field) {
    // The owner alone knows whether the table is a draft or a real one, so a list without an owner
    // can't take a field.
    if (!owner_) raise(jet::OperazioneNonValida);
    owner_->appendField(field);
}

void Fields::del(const QString& name) {
    if (!owner_) raise(jet::OperazioneNonValida);
    owner_->deleteField(name);
}

Index& Indexes::operator[](int index) {
    if (index < 0 || index >= count()) raise(jet::ElementoNonTrovato);
    return *items_[static_cast<size_t>(index)];
}

Index& Indexes::operator[](const QString& name) {
    for (auto& i : items_)
        if (i->name().compare(name, Qt::CaseInsensitive) == 0) return *i;
    raise(jet::ElementoNonTrovato);
}

// ---- TableDef -----------------------------------------------------------

TableDef::TableDef(std::shared_ptr<TableDefCore> core) : core_(std::move(core)) {}
TableDef::~TableDef() = default;

QString TableDef::name() const { return core_->name; }

void TableDef::setName(const QString& name) {
    // The database renames first, so if it raises the core keeps the old name. The new name must
    // be in place before reload, which looks the table up by it.
    if (core_->appended) core_->database()->renameTable(core_->name, name);
    core_->name = name;
    if (core_->appended) core_->reload();
}

int TableDef::attributes() const { return core_->attributes; }

void TableDef::setAttributes(int attributes) {
    if (!core_->appended) {
        core_->attributes = attributes;
        return;
    }
    // Linked and system tables refuse the change. For others the database gets the whole value,
    // while the core keeps just the dbHiddenObject bit.
    if (core_->attributes & (dbAttachedTable | dbSystemObject)) raise(jet::OperazioneNonValida);
    core_->database()->setAttributes(core_->name, attributes);
    core_->attributes = attributes & dbHiddenObject;
}

QString TableDef::connect() const { return core_->connect; }
void TableDef::setConnect(const QString& connect) {
    // Fixed once the table is appended. On a draft, a connect string that isn't empty makes
    // TableDefs::append create a link instead of a table.
    if (core_->appended) raise(jet::OperazioneNonValida);
    core_->connect = connect;
}

QString TableDef::sourceTableName() const { return core_->source; }
void TableDef::setSourceTableName(const QString& name) {
    if (core_->appended) raise(jet::OperazioneNonValida);
    core_->source = name;
}

Fields& TableDef::fields() {
    // Set on each call, so that append and del work on a draft that has no fields yet and has
    // never been through reload.
    Access::setOwner(core_->fields, core_.get());
    return core_->fields;
}

Indexes& TableDef::indexes() { return core_->indexes; }

// The field isn't added to this table: it comes back without an owner, to be set up and then
// passed to Fields::append. A size of 0 or less means 255 for Text and Char; the other kinds
// ignore size.
FieldPtr TableDef::createField(const QString& name, int type, long size) {
    auto f = std::make_shared<FieldInfo>();
    f->name = name;
    f->kind = kindOfType(type);
    if (f->kind == Kind::Unknown) raise(jet::ArgomentoNonValido);
    f->size = (f->kind == Kind::Text || f->kind == Kind::Char) ? (size > 0 ? size : 255) : fixedSize(f->kind);
    f->allowZeroLength = false;
    f->required = false;
    f->updatable = true;
    return Access::field(f, nullptr, -1);
}

void TableDef::refreshLink() {
    if (!core_->appended || !(core_->attributes & dbAttachedTable)) raise(jet::OperazioneNonValida);
    core_->database()->refreshLink(core_->name);
    core_->reload();
}

// ---- TableDefs ----------------------------------------------------------

namespace {
TableDefPtr makeTableDef(DatabaseCore* db, const TableEntry& e) {
    auto core = std::make_shared<TableDefCore>();
    // Must come before reload, which reaches the database through db. shared_from_this needs a
    // DatabaseCore already owned by a shared_ptr.
    core->db = db->shared_from_this();
    core->appended = true;
    core->name = e.name;
    core->attributes = e.attributes;
    core->connect = e.connect;
    core->source = e.source;
    core->reload();
    return Access::tableDef(core);
}
}  // namespace

int TableDefs::count() { return static_cast<int>(db_->tables().size()); }

TableDefPtr TableDefs::operator[](int index) {
    const auto& t = db_->tables();
    if (index < 0 || index >= static_cast<int>(t.size())) raise(jet::ElementoNonTrovato);
    TableEntry e = t[static_cast<size_t>(index)];
    return db_->tableDef(e);
}

// Repeated look-ups of one table share one TableDef, and so one set of Field objects. A new schema
// generation empties the cache, and the lower-case key makes spellings that differ in case share
// an entry.
TableDefPtr DatabaseCore::tableDef(const TableEntry& e) {
    if (tableDefsGeneration_ != schemaGeneration()) {
        tableDefs_.clear();
        tableDefsGeneration_ = schemaGeneration();
    }
    const QString key = e.name.toLower();
    auto it = tableDefs_.constFind(key);
    if (it != tableDefs_.constEnd()) {
        // Kept only while it still describes the entry (a caller may have renamed it).
        const auto core = Access::core(**it);
        // All four must agree. Otherwise a new TableDef is made from the entry and takes the old
        // one's place under the key; callers keep the old object if they hold it.
        if (core->name == e.name && core->attributes == e.attributes && core->connect == e.connect && core->source == e.source)
            return *it;
    }
    TableEntry copy = e;
    TableDefPtr t = makeTableDef(this, copy);
    tableDefs_.insert(key, t);
    return t;
}

TableDefPtr TableDefs::operator[](const QString& name) {
    const TableEntry* e = db_->findTable(name);
    if (!e) raise(jet::ElementoNonTrovato);
    return db_->tableDef(*e);
}

// Checks come first, then creation in the database, then the switch to the appended state. If
// creation raises, the core is still a draft with its pending fields.
void TableDefs::append(const TableDefPtr& table) {
    if (!table) raise(jet::OggettoNonValido);
    auto core = Access::core(*table);
    if (core->appended) raise(jet::OggettoEsistente, core->name);
    if (core->name.isEmpty()) raise(jet::ArgomentoNonValido);
    if (!core->connect.isEmpty()) {
        db_->appendLink(core->name, core->connect, core->source);
    } else {
        // Just a local table needs pending fields; a link is made from its connect string and
        // source name.
        if (core->pending.empty()) raise(jet::NessunCampo);
        db_->createTable(core->modelForCreate(), core->attributes);
    }
    // reload needs db, and from here on the fields come from the model, so pending is emptied. The
    // draft's Field objects stay in use, as reload matches them by name.
    core->db = db_->shared_from_this();
    core->appended = true;
    core->pending.clear();
    if (!core->connect.isEmpty()) core->attributes = dbAttachedTable;
    else core->attributes &= dbHiddenObject;
    core->reload();
}

void TableDefs::del(const QString& name) {
    const TableEntry* e = db_->findTable(name);
    if (!e) raise(jet::ElementoNonTrovato);
    if (e->attributes == dbSystemObject) raise(jet::OperazioneNonValida);
    // Copied because e points to an entry held by the database, which dropTable may remove while
    // it still needs the name.
    QString n = e->name;
    db_->dropTable(n);
}

}  // namespace dao
