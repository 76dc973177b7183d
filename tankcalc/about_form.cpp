// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_form.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tank {

TForm2::TForm2(QWidget* mainForm)
    : QDialog(mainForm, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
  setObjectName("TForm2");
  setWindowTitle(tr("О программе"));
  setModal(false);

  auto* bevel = new QFrame(this);
  bevel->setObjectName("Bevel1");
  bevel->setFrameShape(QFrame::Panel);
  bevel->setFrameShadow(QFrame::Sunken);

  auto* icon = new QLabel(bevel);
  icon->setObjectName("Image1");
  icon->setPixmap(QIcon(":/tankcalc/tankcalc.svg").pixmap(48, 48));
  icon->setAlignment(Qt::AlignTop);

  QFont bold = font();
  bold.setBold(true);
  auto* title1 = new QLabel(tr("Расчет объема (уровня) жидкости"), bevel);
  title1->setObjectName("Label1");
  title1->setFont(bold);
  auto* title2 = new QLabel(tr("в цистерне"), bevel);
  title2->setObjectName("Label2");
  title2->setFont(bold);
  auto* credits = new QLabel(tr("Для горизонтальных цилиндрических цистерн"), bevel);
  credits->setObjectName("Label3");

  auto* texts = new QVBoxLayout;
  texts->addWidget(title1);
  texts->addWidget(title2);
  texts->addSpacing(8);
  texts->addWidget(credits);
  texts->addStretch();
  auto* inside = new QHBoxLayout(bevel);
  inside->addWidget(icon);
  inside->addSpacing(8);
  inside->addLayout(texts);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("Button1");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bevel);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm2::ShowCentred() {
  adjustSize();
  const QWidget* form = parentWidget();
  if (form != nullptr) {
    const QPoint centre = form->frameGeometry().center();
    move(centre.x() - frameGeometry().width() / 2, centre.y() - frameGeometry().height() / 2);
  }
  show();
  raise();
  activateWindow();
}

}  // namespace tank
