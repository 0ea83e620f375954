#pragma once
// "Inserir imagem…": pictures in the question text and the feedback. The editor keeps every picture
// inserted since start in its list (Editor::imagens); the boxes of its state hold each one as a mark
// (import/imagem.h), and "&Adicionar Questão" embeds them in the question as the import does. In the
// window the author sees a label instead of the mark, "[imagem: NOME]", which reads well and survives
// editing: a label typed or pasted again stands for the same picture, one changed by hand is plain text.
#include <optional>
#include <string>
#include <string_view>

#include "cp1252/texto.h"
#include "editor/estado.h"

namespace quizarno::editor {

using cp1252::Texto;

// The message when the file is not a picture Moodle shows; "%s" is the file's name.
inline constexpr std::string_view kImagemNaoSuportada =
    "O arquivo \"%s\" n\xE3o \xE9 uma imagem PNG, JPEG, GIF, SVG ou WebP.";
// The filter of the file dialog.
inline constexpr std::string_view kFiltroImagens = "Imagens (*.png *.jpg *.jpeg *.gif *.svg *.webp)";

struct ImagemInserida {
    std::optional<std::size_t> indice;  // the picture's place in Editor::imagens, absent on failure
    Texto erro;                         // otherwise the Portuguese message (Windows-1252)
};

// Reads the picture at `caminho` (any name: its type is told by its bytes) into `e.imagens`, named after
// the file, unique among the editor's pictures. Only PNG, JPEG, GIF, SVG and WebP are taken.
ImagemInserida InserirImagem(Editor& e, const std::string& caminho);

// The label the window shows for picture `indice`: "[imagem: NOME]".
Texto RotuloDaImagem(const Editor& e, std::size_t indice);

// A box's text as the window shows it: each mark as its label.
Texto MarcasParaRotulos(const Editor& e, std::string_view texto);
// A box's text as the window shows it, back: each label that names a picture of the list as its mark.
Texto RotulosParaMarcas(const Editor& e, std::string_view texto);

}  // namespace quizarno::editor
