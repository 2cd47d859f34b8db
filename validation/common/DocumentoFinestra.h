#pragma once

#include <memory>
#include <utility>

// The document a test window would write, kept as a value: any document struct with operator==
// (DocumentoPrec, DocumentoTara, ...). Two compare equal when they hold documents of the same
// type that compare equal; an empty one equals only another empty one.
class DocumentoFinestra
{
public:
    DocumentoFinestra() = default;
    template <class Documento>
    explicit DocumentoFinestra(Documento documento)
        : m_valore(std::make_shared<const Valore<Documento>>(std::move(documento)))
    {
    }

    bool vuoto() const { return !m_valore; }
    friend bool operator==(const DocumentoFinestra &a, const DocumentoFinestra &b)
    {
        if (!a.m_valore || !b.m_valore)
            return a.m_valore == b.m_valore;
        return a.m_valore->uguale(*b.m_valore);
    }

private:
    struct Base {
        virtual ~Base() = default;
        virtual bool uguale(const Base &other) const = 0;
    };
    template <class Documento>
    struct Valore final : Base {
        explicit Valore(Documento d) : documento(std::move(d)) {}
        bool uguale(const Base &other) const override
        {
            const auto *v = dynamic_cast<const Valore *>(&other);
            return v && v->documento == documento;
        }
        Documento documento;
    };
    std::shared_ptr<const Base> m_valore;
};
