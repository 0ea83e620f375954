#pragma once
// A text box of the editor that shows each inserted picture as a small thumbnail, its name as a
// tooltip. Towards the core the box is plain text where each picture stands as its label, "[imagem:
// NOME]" (editor/imagens.h): what is copied from it carries the labels, and a label pasted or typed
// that names a known picture comes back as its thumbnail.
#include <QImage>
#include <QString>
#include <QTextEdit>
#include <functional>
#include <optional>

#include "cp1252/texto.h"

namespace quizarno::gui {

class CaixaComImagens final : public QTextEdit {
    Q_OBJECT

  public:
    // The picture a name stands for: its bytes, as the editor keeps them; nothing for an unknown name.
    using Procurar = std::function<std::optional<QByteArray>(const QString& nome)>;

    explicit CaixaComImagens(QWidget* pai = nullptr);
    void DefinirProcura(Procurar procurar) { Procurar_ = std::move(procurar); }

    // Puts the thumbnail of picture `nome` (its bytes in `bytes`) at the cursor.
    void InserirImagem(const QString& nome, const QByteArray& bytes);
    // The box's text with each thumbnail as its label (Windows-1252, CR LF), as the core reads it.
    cp1252::Texto TextoComRotulos() const;
    // The names of the pictures the box shows, in order.
    QStringList Imagens() const;

    // The thumbnail of a picture: at most kAltura pixels high, a labelled frame for a type Qt cannot
    // draw (SVG, WebP).
    static QImage Miniatura(const QString& nome, const QByteArray& bytes);
    static constexpr int kAltura = 48;

  protected:
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* dados) override;

  private:
    // The text between two positions of the document, each thumbnail as its label.
    QString ComRotulos(int inicio, int fim) const;

    Procurar Procurar_;
};

}  // namespace quizarno::gui
