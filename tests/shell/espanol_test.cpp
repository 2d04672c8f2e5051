// Qt's own texts in Spanish: the file dialogs the tools open and the context menus of text
// boxes, checked on the widgets' own texts once the program's translations are loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "doublemass/dm_textos.h"
#include "platform/qt_desktop.h"
#include "platform/traducciones.h"

namespace {

// The entries of a menu without their shortcuts, in order.
std::vector<std::string> textos_acciones(QMenu& menu) {
  std::vector<std::string> textos;
  for (QAction* a : menu.actions())
    if (!a->isSeparator()) textos.push_back(a->text().section('\t', 0, 0).toStdString());
  return textos;
}

std::string etiqueta(QFileDialog& d, const char* nombre) {
  auto* l = d.findChild<QLabel*>(nombre);
  return l ? l->text().toStdString() : std::string("<sin ") + nombre + ">";
}

std::vector<std::string> botones(QFileDialog& d) {
  std::vector<std::string> textos;
  for (QAbstractButton* b : d.findChild<QDialogButtonBox*>()->buttons()) textos.push_back(b->text().toStdString());
  std::sort(textos.begin(), textos.end());
  return textos;
}

// Without a readable translation the program starts all the same, with Qt's English texts.
TEST(SinTraduccion, UnFicheroQueFaltaOIlegibleNoImpideArrancar) {
  QTemporaryDir carpeta;
  EXPECT_FALSE(platform::instalarTraduccionesQt(*qApp, carpeta.path()));
  QFile roto(carpeta.filePath("qtbase_es.qm"));
  ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
  roto.write("esto no es una traducción");
  roto.close();
  EXPECT_FALSE(platform::instalarTraduccionesQt(*qApp, carpeta.path()));
  QLineEdit caja("texto");
  std::unique_ptr<QMenu> menu(caja.createStandardContextMenu());
  EXPECT_EQ(textos_acciones(*menu).front(), "&Undo");
}

class Espanol : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(platform::instalarTraduccionesQt(*qApp)); }
};

TEST_F(Espanol, ElDialogoDeAbrirDeUnaHerramientaHablaEspanol) {
  const auto d = platform::fileDialog(dm_textos::kFiltroProyecto, "", false);
  EXPECT_EQ(etiqueta(*d, "lookInLabel"), "Ver en:");
  EXPECT_EQ(etiqueta(*d, "fileNameLabel"), "&Nombre de fichero:");
  EXPECT_EQ(etiqueta(*d, "fileTypeLabel"), "Ficheros de tipo:");
  EXPECT_EQ(botones(*d), (std::vector<std::string>{"&Abrir", "Cancelar"}));
}

// The type column of the dialog's file list.
TEST_F(Espanol, LosTiposDeFicheroDelDialogoHablanEspanol) {
  QAbstractFileIconProvider tipos;
  EXPECT_EQ(tipos.type(QFileInfo(QDir::tempPath())).toStdString(), "Carpeta");
}

TEST_F(Espanol, ElDialogoDeGuardarHablaEspanol) {
  const auto d = platform::fileDialog(dm_textos::kFiltroTodos, "", true);
  EXPECT_EQ(botones(*d), (std::vector<std::string>{"&Guardar", "Cancelar"}));
}

TEST_F(Espanol, ElMenuDeUnaCajaDeTextoHablaEspanol) {
  QLineEdit caja("texto");
  std::unique_ptr<QMenu> menu(caja.createStandardContextMenu());
  EXPECT_EQ(textos_acciones(*menu), (std::vector<std::string>{"&Deshacer", "&Rehacer", "Cor&tar", "&Copiar",
                                                               "&Pegar", "Borrar", "Seleccionar todo"}));
}

}  // namespace
