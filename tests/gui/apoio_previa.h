#pragma once
// Reading what the preview's page shows: its text and the answers of small scripts run beside the page
// (never inside it). Each waits in an event loop of its own until the answer comes: the page's engine
// answers through many rounds of the loop, which a wait that sleeps between rounds would stretch.
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <functional>
#include <memory>
#include <optional>

#include "apoio.h"
#include "windows/form_previa.h"

namespace apoio {

inline QWebEnginePage& PaginaDa(quizarno::gui::TFormPrevia& previa) {
    return *Filho<QWebEngineView>(previa, "Pagina")->page();
}

// Runs an event loop until `pronto` holds, checked whenever `avisar` is called, for at most 30 s.
inline bool EsperarAte(const std::function<bool()>& pronto,
                       const std::function<void(const std::function<void()>&)>& avisar) {
    QEventLoop laco;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, &laco, &QEventLoop::quit);
    auto vivo = std::make_shared<QEventLoop*>(&laco);
    avisar([vivo, pronto] {
        if (*vivo != nullptr && pronto()) {
            (*vivo)->quit();
        }
    });
    if (!pronto()) {
        limite.start(30000);
        laco.exec();
    }
    *vivo = nullptr;
    return pronto();
}

// Waits until the preview shows page `numero`, checked, with nothing more being built.
inline bool Pronta(quizarno::gui::TFormPrevia& previa, int numero) {
    const auto pronto = [&previa, numero] {
        return previa.PaginaAtual() == numero && !previa.Ocupada() && previa.Verificada();
    };
    QMetaObject::Connection conexao;
    const bool ok = EsperarAte(pronto, [&](const std::function<void()>& aviso) {
        conexao = QObject::connect(&previa, &quizarno::gui::TFormPrevia::EstadoMudou, aviso);
    });
    QObject::disconnect(conexao);
    return ok;
}

// The value of `expressao` evaluated on the page shown (an invalid value when the view never answers).
inline QVariant Avaliar(quizarno::gui::TFormPrevia& previa, const QString& expressao) {
    auto resposta = std::make_shared<std::optional<QVariant>>();
    EsperarAte([resposta] { return resposta->has_value(); },
               [&](const std::function<void()>& aviso) {
                   PaginaDa(previa).runJavaScript(expressao, QWebEngineScript::ApplicationWorld,
                                                  [resposta, aviso](const QVariant& valor) {
                                                      *resposta = valor;
                                                      aviso();
                                                  });
               });
    return resposta->value_or(QVariant());
}

// The page's text as the author reads it.
inline QString TextoDaPagina(quizarno::gui::TFormPrevia& previa) {
    return Avaliar(previa, QStringLiteral("document.body.innerText")).toString();
}

}  // namespace apoio
